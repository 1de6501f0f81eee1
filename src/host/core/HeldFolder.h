#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/FileStream.h"

namespace host {

/// A folder held open, for what comes from outside. What lies in it is reached through the folder that was opened,
/// whatever takes its name meanwhile, and never through a symbolic link: what is looked at is the object opened, never
/// a name looked up again. Names are bytes as they stand in the folder; none holds a slash.
class HeldFolder {
public:
    /// The folder that the path names now, through any link on the way: it is a place of the host's own.
    static Result<HeldFolder> Open(const IDFile& folder);

    /// Where it lay when it was opened, and so what its errors name.
    const IDFile& Path() const { return path_; }
    /// Of the folder itself.
    FileIdentity Identity() const;

    /// The folder of that name in this one, itself no link.
    Result<HeldFolder> OpenFolder(const std::string& name) const;
    /// The folder of that name, made if it is not there.
    Result<HeldFolder> MakeFolder(const std::string& name) const;
    /// The regular file at `relative`, steps separated by slashes, below this folder: no step may be a link or "..".
    /// Opening never waits, so a named pipe, a socket or a device is refused as what it is.
    Result<FileReader> OpenFile(std::string_view relative) const;
    /// The same for a file that lies below Path().
    Result<FileReader> OpenFile(const IDFile& file) const;
    /// As OpenFile, but nothing when there is no such file: an error is then something else that stands in its place
    /// or on the way to it.
    Result<std::optional<FileReader>> FindFile(const IDFile& file) const;

    /// Nothing when there is no such entry.
    std::optional<FolderEntry> Entry(const std::string& name) const;
    /// Whether this process may write in the entry, itself no link: a folder needs that to be moved into another.
    bool MayWrite(const std::string& name) const;
    /// Everything directly in the folder, by name.
    std::vector<FolderEntry> List() const;

    enum class Replace { kYes, kNo };
    /// Renames an entry of this folder into `into`, in one step: on one file system only.
    Status Move(const std::string& name, const HeldFolder& into, const std::string& newName, Replace replace) const;
    /// A file, a link or the like, or a folder with all it holds. What a link leads to stays as it is.
    bool Delete(const std::string& name) const;

private:
    HeldFolder(IDFile path, FileDescriptor descriptor) : path_(std::move(path)), descriptor_(std::move(descriptor)) {}

    IDFile ChildPath(std::string_view name) const;
    /// Steps down through `relative`, folder by folder, and opens the last step with `flags`.
    Result<FileDescriptor> OpenBelow(std::string_view relative, int flags) const;

    IDFile path_;
    FileDescriptor descriptor_;
};

}  // namespace host
