/*
 * Reads picture files within a scope of folders and shares one picture among equal contents. Read
 * first compares the file's entry with the identity kept in files_; if that does not settle it,
 * the file goes through OpenFile, ReadAnew and FromBytes, which looks the bytes up in byContent_.
 * Both the quick look and the opening reach the file through FolderOf, where the scope is
 * enforced. byContent_ owns the pictures, while files_ refers to them weakly, so dropping one
 * there can cost a new reading.
 */
#include "host/document/pictures/PictureCache.h"

#include <algorithm>
#include <chrono>

#include "host/core/HeldFolder.h"
#include "host/core/Limits.h"
#include "host/core/WorkCounts.h"

namespace host {
namespace {

/// A job that places a new photo for each record and rolls it back must not end up holding them all.
constexpr size_t kMaxUnusedBytes = size_t{128} << 20;

/// File times advance in ticks, so a file that changed just now can change again and still look the same.
bool HasSettled(const FileIdentity& identity) {
    // A file changed 5 ms ago is not settled, so Read forgets its identity and reads it again next
    // time. The distance counts both ways, as a file time can lie slightly ahead of this clock.
    constexpr std::chrono::milliseconds kTick{20};
    const std::chrono::nanoseconds changed{identity.changedNanoseconds};
    return std::chrono::abs(std::chrono::system_clock::now().time_since_epoch() - changed) > kTick;
}

}  // namespace

std::optional<IDFile> LinkScope::FolderOf(const IDFile& file) const {
    const auto isBelow = [&](const IDFile& folder) { return file.IsInside(folder); };
    // An exception outweighs any folder of `within`, even one that lies deeper.
    if (std::ranges::any_of(except, isBelow)) return std::nullopt;
    const auto found = std::ranges::find_if(within, isBelow);
    return found == within.end() ? std::nullopt : std::optional(*found);
}

Status PictureCache::MayRead(const IDFile& file) const {
    const auto opened = OpenFile(file);
    return opened ? Status() : opened.GetError();
}

void PictureCache::KeepWithin(LinkScope scope) {
    scope_ = std::move(scope);
    // The held folders were reached under the old scope and would let its files through. The
    // entries in files_ can stay, since Read asks FolderOf before it trusts one.
    folders_.clear();
}

Result<const HeldFolder*> PictureCache::FolderOf(const IDFile& file) const {
    const IDFile parent = file.Parent();
    if (const auto known = folders_.find(parent); known != folders_.end()) return &known->second;
    auto held = [&]() -> Result<HeldFolder> {
        if (scope_.within.empty()) return HeldFolder::Open(parent);
        const auto root = scope_.FolderOf(file);
        if (!root)
            return Error{.cause = "lies outside the folders that the document may read", .file = file.SystemPath()};
        auto rootFolder = HeldFolder::Open(*root);
        if (!rootFolder || parent == *root) return rootFolder;
        // The rest of the path is walked from the held root: for /jobs and /jobs/a/b, that is a/b.
        return rootFolder->OpenFolder(parent.SystemPath().substr(root->SystemPath().size() + 1));
    }();
    if (!held) return held.GetError();
    // Entries of a map stay in place, so the pointer holds until OpenFile erases the folder or
    // KeepWithin clears them all.
    return &folders_.emplace(parent, std::move(*held)).first->second;
}

Result<std::optional<FileReader>> PictureCache::OpenFile(const IDFile& file) const {
    // Whether the folder was held is asked before FolderOf adds it. One held from before gets a
    // second try if the file is not found; one opened just now does not.
    for (const bool wasHeld : {folders_.contains(file.Parent()), false}) {
        const auto folder = FolderOf(file);
        // Where the folder itself does not exist, the file is merely missing, which is not an
        // error here.
        if (!folder && !FileUtils::GetEntryKind(file.Parent())) return std::optional<FileReader>();
        if (!folder) return folder.GetError();
        auto found = (*folder)->FindFile(file);
        // A folder held from before may have gone, and something else taken its name: that is looked at anew.
        if (!wasHeld || (found && *found)) return found;
        folders_.erase(file.Parent());
    }
    return std::optional<FileReader>();
}

Result<std::shared_ptr<const Picture>> PictureCache::Read(const IDFile& file) {
    KnownFile& known = files_[file];
    // While the file stays as it was read, a look at its entry in the folder held tells so, and nothing is read.
    if (const auto folder = FolderOf(file); folder && known.identity) {
        const auto entry = (*folder)->Entry(FileUtils::GetEntryName(file));
        if (entry && entry->kind == EntryKind::kFile && entry->identity == *known.identity) {
            if (known.failure) return *known.failure;
            if (auto picture = known.picture.lock()) return picture;
        }
    }
    auto opened = OpenFile(file);
    if (!opened) return opened.GetError();
    if (!*opened) return Error{.cause = "no such file", .file = file.SystemPath()};
    const FileReader& source = **opened;
    // Taken before the bytes are read: one taken afterwards could belong to newer contents than
    // those read.
    std::optional<FileIdentity> identity = source.Identity();

    auto picture = ReadAnew(source);
    if (!HasSettled(*identity)) identity.reset();
    // The fields are set one by one, so that the link in the same entry survives a new reading.
    known.identity = identity;
    known.failure = picture ? std::nullopt : std::optional(picture.GetError());
    known.picture = picture ? *picture : nullptr;
    return picture;
}

Result<std::shared_ptr<const Picture>> PictureCache::ReadAnew(const FileReader& source) {
    const IDFile& file = source.File();
    if (source.Size() > limits::kMaxPictureFileBytes) {
        return Error{.cause = "a picture file of " + std::to_string(source.Size()) +
                              " bytes is too large; the most is " + std::to_string(limits::kMaxPictureFileBytes),
                     .file = file.SystemPath()};
    }
    ++CountedWork().picturesRead;
    auto bytes = source.ReadAll();
    if (!bytes) return bytes.GetError();
    auto picture = FromBytes(std::move(*bytes));
    if (!picture) return picture.GetError().In(file.SystemPath());
    return picture;
}

Result<std::shared_ptr<const Picture>> PictureCache::FromBytes(std::string bytes) {
    if (const auto found = byContent_.find(bytes); found != byContent_.end()) return found->second;
    auto picture = Picture::FromBytes(std::move(bytes));
    if (!picture) return picture;

    // The key is a view into the picture's own bytes, which the entry keeps alive. The argument
    // has been moved from and could not serve.
    byContent_.emplace((*picture)->Bytes(), *picture);
    bytesSinceDropping_ += (*picture)->Bytes().size();
    // What is counted is all that was added since the last sweep, used or not: with pictures of 10
    // MiB, the 13th sets it off. The new picture survives, as `picture` holds it too.
    if (bytesSinceDropping_ > kMaxUnusedBytes) DropUnusedPictures();
    return picture;
}

void PictureCache::DropUnusedPictures() {
    // A count of 1 means that the cache alone holds the picture; the weak pointers in files_ do
    // not count.
    std::erase_if(byContent_, [](const auto& entry) { return entry.second.use_count() == 1; });
    bytesSinceDropping_ = 0;
}

}  // namespace host
