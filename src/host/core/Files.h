#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Errors.h"
#include "host/core/Strings.h"

namespace host {

/// A file or folder. This class alone turns a plug-in's paths into real ones: `C:\` is the host's home folder (another
/// drive is the folder of its letter there), either slash separates, an absolute POSIX path stands as it is, and any
/// other starts at the home folder. A path that is empty or holds a NUL names nothing.
class IDFile {
public:
    IDFile() = default;
    explicit IDFile(const WideString& path);
    /// Takes a real path as it stands, whatever bytes it holds.
    static IDFile FromSystemPath(const std::string& path);

    bool empty() const { return path_.empty(); }
    /// Absolute, without "." or ".." and without a trailing slash.
    const std::string& SystemPath() const { return path_; }

    IDFile Parent() const;
    /// `relative` may hold separators and ".."; see IsInside.
    IDFile Child(const WideString& relative) const;
    /// Whether this lies below `folder`, judged by the paths alone.
    bool IsInside(const IDFile& folder) const;

    auto operator<=>(const IDFile&) const = default;

private:
    std::string path_;
};

/// Tells one content of a file from another under the same name.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t changedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

/// What a name in a folder stands for, as it stands there: a symbolic link is not followed.
enum class EntryKind { kFile, kFolder, kLink, kOther };

struct FolderEntry {
    IDFile file;
    EntryKind kind;
    /// Of the entry itself: a link's own, and not that of what it leads to.
    FileIdentity identity;

    bool operator==(const FolderEntry&) const = default;
};

namespace FileUtils {

/// The path as text that IDFile turns back into the same file.
PMString SysFileToPMString(const IDFile& file);
PMString GetFileName(const IDFile& file);
/// The last part of the path as it stands, whatever bytes it holds.
std::string GetEntryName(const IDFile& file);
/// The name up to its last dot, and the part after that dot.
PMString GetBaseFileName(const IDFile& file);
PMString GetExtension(const IDFile& file);

/// True for a regular file only.
bool DoesFileExist(const IDFile& file);
bool IsDirectory(const IDFile& file);
/// Whether the file can be opened for reading now.
bool CanOpen(const IDFile& file);
std::optional<FileIdentity> GetIdentity(const IDFile& file);
/// Of what the descriptor has open, if that is a regular file.
std::optional<FileIdentity> GetIdentity(int descriptor);

/// The regular files directly in the folder, by name; none when it cannot be read.
std::vector<IDFile> ListFiles(const IDFile& folder);

// For what comes from outside, where a symbolic link could lead anywhere. They look at links and never through them.

/// Nothing when there is no such entry. Another entry that takes the name has another identity.
std::optional<FolderEntry> GetEntry(const IDFile& file);
std::optional<EntryKind> GetEntryKind(const IDFile& file);
/// Refuses a name that is no UTF-8, holds a control character or is too long for the file system, as is a path.
Status CheckFileName(const IDFile& file);

Result<std::string> ReadFile(const IDFile& file);
/// Writes through a FileStream: the file appears whole or not at all.
Status WriteFile(const IDFile& file, std::string_view bytes);
Status AppendToFile(const IDFile& file, std::string_view bytes);

/// Both replace a file of the target's name.
Status CopyFile(const IDFile& from, const IDFile& to);
Status MoveFile(const IDFile& from, const IDFile& to);

/// Each returns whether things are now as asked. Only an empty folder is deleted.
bool CreateFolderIfNeeded(const IDFile& folder);
bool DeleteFile(const IDFile& file);
bool DeleteFolder(const IDFile& folder);

}  // namespace FileUtils

/// "<path>: <what> (<the system's words for the error>)". The error is errno unless given: a caller that makes further
/// calls before it reports keeps errno first, since they may change it.
Error SystemError(const IDFile& file, const std::string& what, int error = errno);

}  // namespace host
