#include "host/document/pictures/PictureCache.h"

#include <chrono>

#include "host/core/Limits.h"
#include "host/core/WorkCounts.h"

namespace host {
namespace {

/// A job that places a new photo for each record and rolls it back must not end up holding them all.
constexpr size_t kMaxUnusedBytes = size_t{128} << 20;

/// File times advance in ticks, so a file that changed just now can change again and still look the same.
bool HasSettled(const FileIdentity& identity) {
    constexpr std::chrono::milliseconds kTick{20};
    const std::chrono::nanoseconds changed{identity.changedNanoseconds};
    return std::chrono::abs(std::chrono::system_clock::now().time_since_epoch() - changed) > kTick;
}

}  // namespace

bool PictureCache::MayRead(const IDFile& file) const {
    return folder_.empty() || FileUtils::IsReachedWithoutLinks(file, folder_);
}

Result<std::optional<FileIdentity>> PictureCache::IdentityOf(const IDFile& file) const {
    if (folder_.empty()) return FileUtils::GetIdentity(file);
    const FileUtils::Reach reach = FileUtils::ReachWithoutLinks(file, folder_);
    if (!reach.isReached) {
        return Error{file.SystemPath() + ": lies outside " + folder_.SystemPath() + " or behind a symbolic link"};
    }
    // Reached through no link, the entry is the file itself: the look that checked the way also tells its identity.
    if (!reach.entry || reach.entry->kind != EntryKind::kFile) return std::optional<FileIdentity>();
    return std::optional(reach.entry->identity);
}

Result<std::shared_ptr<const Picture>> PictureCache::Read(const IDFile& file) {
    const auto looked = IdentityOf(file);
    if (!looked) return looked.GetError();
    std::optional<FileIdentity> identity = *looked;
    KnownFile& known = files_[file];
    if (identity && identity == known.identity) {
        if (known.failure) return *known.failure;
        if (auto picture = known.picture.lock()) return picture;
    }

    auto picture = ReadAnew(file, identity);
    if (identity && !HasSettled(*identity)) identity.reset();
    known.identity = identity;
    known.failure = picture ? std::nullopt : std::optional(picture.GetError());
    known.picture = picture ? *picture : nullptr;
    return picture;
}

Result<std::shared_ptr<const Picture>> PictureCache::ReadAnew(const IDFile& file,
                                                              const std::optional<FileIdentity>& identity) {
    if (identity && identity->size > limits::kMaxPictureFileBytes) {
        return Error{file.SystemPath() + ": a picture file of " + std::to_string(identity->size) +
                     " bytes is too large; the most is " + std::to_string(limits::kMaxPictureFileBytes)};
    }
    ++CountedWork().picturesRead;
    auto bytes = FileUtils::ReadFile(file);
    if (!bytes) return bytes.GetError();
    auto picture = FromBytes(std::move(*bytes));
    if (!picture) return Error{file.SystemPath() + ": " + picture.GetError().message};
    return picture;
}

Result<std::shared_ptr<const Picture>> PictureCache::FromBytes(std::string bytes) {
    if (const auto found = byContent_.find(bytes); found != byContent_.end()) return found->second;
    auto picture = Picture::FromBytes(std::move(bytes));
    if (!picture) return picture;

    byContent_.emplace((*picture)->Bytes(), *picture);
    bytesSinceDropping_ += (*picture)->Bytes().size();
    if (bytesSinceDropping_ > kMaxUnusedBytes) DropUnusedPictures();
    return picture;
}

void PictureCache::DropUnusedPictures() {
    std::erase_if(byContent_, [](const auto& entry) { return entry.second.use_count() == 1; });
    bytesSinceDropping_ = 0;
}

}  // namespace host
