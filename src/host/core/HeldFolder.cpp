/*
 * Reaches files and folders below a folder held open by asking the kernel relative to descriptors,
 * not by whole paths. OpenBelow walks a relative path step by step, and the methods that open
 * files and folders go through it. Entry, MayWrite, Move and Delete take a single name relative to
 * the held descriptor. Paths are put together for results, for error texts and for the lookup by
 * which FindFile tells a missing file from a refused one.
 */
#include "host/core/HeldFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/FileStatus.h"

namespace host {
namespace {

// O_NOFOLLOW together with O_DIRECTORY makes the open fail on a link, even on one that leads to a
// folder.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
/// A folder deeper than this below the one held is no job's, and stays.
constexpr int32_t kMaxDeletedDepth = 16;

/// Why opening `name` in `folder` as `file` without following a link failed, from errno.
Error OpenError(int folder, const std::string& name, const IDFile& file) {
    // Kept before anything else is asked, which would set errno anew.
    int error = errno;
    struct stat status {};
    // Opened as a folder, a link is no folder.
    if (error == ENOTDIR && fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
        error = ELOOP;
    switch (error) {
        case ENOENT: return {.cause = "no such file or folder", .file = file.SystemPath()};
        case ELOOP: return {.cause = "is a symbolic link, and is refused", .file = file.SystemPath()};
        case ENOTDIR: return {.cause = "is no folder", .file = file.SystemPath()};
        default: return SystemError(file, "cannot be opened", error);
    }
}

/// Calls `visit(name)` for each entry of the folder `name` in `folder`, which it opens without following a link, but
/// "." and "..". False when the folder cannot be read.
template <class Visitor>
bool ForEachName(int folder, const char* name, Visitor visit) {
    const int listed = openat(folder, name, kFolderFlags);
    if (listed < 0) return false;
    DIR* const directory = fdopendir(listed);
    // Once fdopendir succeeds, the stream owns the descriptor and closedir closes it; only after a
    // failure must it be closed here.
    if (!directory) {
        close(listed);
        return false;
    }
    while (const dirent* entry = readdir(directory)) {
        const std::string_view child = entry->d_name;
        // The visitor gets the descriptor of the folder being read, so that it can act on the
        // child there without going through a path.
        if (child != "." && child != "..") visit(dirfd(directory), entry->d_name);
    }
    closedir(directory);
    return true;
}

// Tries the name as a file first, which removes a link itself and not its target; EISDIR then
// tells that it is a folder to be emptied. What becomes of the children is not looked at, because
// one that stays makes the final removal fail. The entry itself has depth 0, so a folder at depth
// 17 is left alone, and with it every folder above it. A name that is already gone counts as
// deleted.
bool DeleteBelow(int folder, const char* name, int32_t depth) {
    if (unlinkat(folder, name, 0) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR || depth > kMaxDeletedDepth) return false;
    ForEachName(folder, name, [&](int inside, const char* child) { DeleteBelow(inside, child, depth + 1); });
    return unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

}  // namespace

Result<HeldFolder> HeldFolder::Open(const IDFile& folder) {
    FileDescriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    if (!descriptor.IsOpen()) {
        return errno == ENOTDIR ? Error{.cause = "is no folder", .file = folder.SystemPath()}
                                : SystemError(folder, "cannot be opened");
    }
    return HeldFolder(folder, std::move(descriptor));
}

FileIdentity HeldFolder::Identity() const {
    struct stat status {};
    fstat(descriptor_.Get(), &status);
    return IdentityOf(status);
}

IDFile HeldFolder::ChildPath(std::string_view name) const {
    return IDFile::FromSystemPath(path_.SystemPath() + '/' + std::string(name));
}

Result<FileDescriptor> HeldFolder::OpenBelow(std::string_view relative, int flags) const {
    // A duplicate, so that the walk can replace `step` while descriptor_ stays open. A path
    // without steps, such as an empty one, yields this duplicate.
    FileDescriptor step(fcntl(descriptor_.Get(), F_DUPFD_CLOEXEC, 0));
    while (!relative.empty()) {
        const size_t slash = relative.find('/');
        const std::string name(relative.substr(0, slash));
        relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
        // Doubled and trailing slashes leave empty steps, so "a//b" is walked as "a/b".
        if (name.empty()) continue;
        // O_NOFOLLOW does not stop "..", which is a real folder and no link, so it is refused by
        // name.
        if (name == "." || name == "..") {
            return Error{.cause = "leads out of the folder", .file = ChildPath(name).SystemPath()};
        }
        // O_NOFOLLOW guards only the last part of a path, which is why each step gets an openat of
        // its own. For "a/b.csv", "a" is opened as a folder, and "b.csv" is then opened in it with
        // the caller's flags.
        const int stepFlags = relative.empty() ? flags | O_NOFOLLOW | O_CLOEXEC : kFolderFlags;
        FileDescriptor next(openat(step.Get(), name.c_str(), stepFlags, 0666));
        if (!next.IsOpen()) return OpenError(step.Get(), name, ChildPath(name));
        step = std::move(next);
    }
    return step;
}

Result<HeldFolder> HeldFolder::OpenFolder(const std::string& name) const {
    auto opened = OpenBelow(name, kFolderFlags);
    if (!opened) return opened.GetError();
    return HeldFolder(ChildPath(name), std::move(*opened));
}

Result<HeldFolder> HeldFolder::MakeFolder(const std::string& name) const {
    // A name already taken is no error yet: OpenFolder then decides, and refuses a file or a link
    // that stands there. Making first and asking afterwards leaves no gap between a check and the
    // making.
    if (mkdirat(descriptor_.Get(), name.c_str(), 0777) != 0 && errno != EEXIST) {
        return SystemError(ChildPath(name), "cannot be made");
    }
    return OpenFolder(name);
}

Result<FileReader> HeldFolder::OpenFile(std::string_view relative) const {
    // Without O_NONBLOCK, opening a named pipe for reading would wait until somebody opens it for
    // writing.
    auto opened = OpenBelow(relative, O_RDONLY | O_NONBLOCK);
    if (!opened) return opened.GetError();
    return FileReader::Adopt(ChildPath(relative), std::move(*opened));
}

Result<FileReader> HeldFolder::OpenFile(const IDFile& file) const {
    if (!file.IsInside(path_)) return Error{.cause = "lies outside " + path_.SystemPath(), .file = file.SystemPath()};
    // Cuts off the folder's path and the slash after it: below "/jobs/7", "/jobs/7/in/a.csv"
    // becomes "in/a.csv". The check above must come first, since the cut does not compare the two
    // paths.
    return OpenFile(std::string_view(file.SystemPath()).substr(path_.SystemPath().size() + 1));
}

// Opens first and looks at the name only after a failure. A file outside the folder keeps its
// error and is not reported as missing.
Result<std::optional<FileReader>> HeldFolder::FindFile(const IDFile& file) const {
    auto opened = OpenFile(file);
    if (opened) return std::optional(std::move(*opened));
    // Only to choose the answer: what is read is only ever what was opened.
    if (file.IsInside(path_) && !FileUtils::GetEntryKind(file)) return std::optional<FileReader>();
    return opened.GetError();
}

std::optional<FolderEntry> HeldFolder::Entry(const std::string& name) const {
    struct stat status {};
    // Describes a link as a link, and not what it leads to. Any failure to read the status counts
    // as no entry.
    if (name.empty() || fstatat(descriptor_.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return FolderEntry{ChildPath(name), KindOf(status.st_mode), IdentityOf(status)};
}

bool HeldFolder::MayWrite(const std::string& name) const {
    // AT_EACCESS asks for the effective user and group, by which the kernel also judges the later
    // move; without it the real ones would count.
    return faccessat(descriptor_.Get(), name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

std::vector<FolderEntry> HeldFolder::List() const {
    std::vector<FolderEntry> entries;
    // The listing reads through a descriptor of its own, so that this one keeps its place.
    ForEachName(descriptor_.Get(), ".", [&](int, const char* name) {
        // An entry that vanishes between being listed and being looked at is left out.
        if (auto found = Entry(name)) entries.push_back(std::move(*found));
    });
    // readdir gives no useful order, so sorting makes the result repeatable.
    std::ranges::sort(entries, {}, &FolderEntry::file);
    return entries;
}

Status HeldFolder::Move(const std::string& name, const HeldFolder& into, const std::string& newName,
                        Replace replace) const {
    // With RENAME_NOREPLACE the kernel itself refuses a name that is taken, so that nothing can
    // slip in between a check and the move.
    const unsigned flags = replace == Replace::kYes ? 0 : RENAME_NOREPLACE;
    if (renameat2(descriptor_.Get(), name.c_str(), into.descriptor_.Get(), newName.c_str(), flags) == 0) return {};
    return SystemError(ChildPath(name), "cannot be moved to " + into.ChildPath(newName).SystemPath());
}

bool HeldFolder::Delete(const std::string& name) const {
    return DeleteBelow(descriptor_.Get(), name.c_str(), 0);
}

}  // namespace host
