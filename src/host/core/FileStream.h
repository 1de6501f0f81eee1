#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/core/Files.h"

namespace host {

/// An open file that closes itself. Where an operation answers false, errno says why.
class FileDescriptor {
public:
    /// `flags` are those of open(2).
    FileDescriptor(const IDFile& file, int flags);
    /// Takes over a descriptor that is open, or -1.
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor() { Close(); }

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }
    /// Fills `bytes`, and shortens it if the file ends first.
    bool Read(std::string& bytes);
    /// The same from `offset` on, wherever the file's position is.
    bool ReadAt(uint64_t offset, std::string& bytes) const;
    bool Write(std::string_view bytes);
    bool Close();

private:
    int descriptor_;
};

/// A regular file held open, so that parts of it can be read when they are needed. It is the file that was opened: one
/// that takes its name meanwhile is not read, but one that is changed or cut where it lies shows so in what is read.
class FileReader {
public:
    /// Refuses what ReadFile refuses: a name that stands for no regular file, and a file too large to be read whole.
    /// Opening never waits: a named pipe or a device is refused as what it is.
    static Result<FileReader> Open(const IDFile& file);
    /// The file that `descriptor` has open, which was opened without waiting, as `file` names it.
    static Result<FileReader> Adopt(IDFile file, FileDescriptor descriptor);

    const IDFile& File() const { return file_; }
    /// As it was when it was opened. Only that much is ever read.
    uint64_t Size() const { return size_; }
    /// Of the file that is open, whatever has since taken its name.
    const FileIdentity& Identity() const { return identity_; }
    /// All of it.
    Result<std::string> ReadAll() const { return Read(0, size_); }
    /// The `length` bytes from `offset` on, which must lie within Size(); fewer where the file now ends before them.
    Result<std::string> Read(uint64_t offset, size_t length) const;

private:
    FileReader(IDFile file, FileDescriptor descriptor, const FileIdentity& identity)
        : file_(std::move(file)), descriptor_(std::move(descriptor)), identity_(identity), size_(identity.size) {}

    IDFile file_;
    FileDescriptor descriptor_;
    FileIdentity identity_;
    uint64_t size_;
};

/// A lock on a file or folder, held while it lives: no other process holds the same one's lock meanwhile. The kernel
/// lets it go when the process ends, however it ends. Taking it writes nothing.
class FileLock {
public:
    /// None, at once, when another process holds it; an error when it cannot be tried, as for a folder that may not be
    /// read.
    static Result<std::optional<FileLock>> Take(const IDFile& file);

private:
    explicit FileLock(FileDescriptor descriptor) : descriptor_(std::move(descriptor)) {}

    FileDescriptor descriptor_;
};

/// Writes a file so that it appears whole: the bytes go to a file beside the target, which Close renames into place.
/// After any failure, or without Close, the target stays as it was.
class FileStream {
public:
    explicit FileStream(IDFile target);
    ~FileStream();

    /// False from the first failure on; later writes do nothing, and Close tells what it was.
    bool IsGood() const { return static_cast<bool>(status_); }
    void Write(std::string_view bytes);
    Status Close();

    /// Deletes what a process that was killed while it wrote the target has left beside it.
    static void DeleteRemains(const IDFile& target);
    /// How many streams of this thread have failed for a fault of the disk since it began, as on a disk that is full
    /// or a folder that cannot be written: one that compares two counts learns whether it met one in between.
    static int64_t DiskFaults();
    /// The words of the last of them.
    static const std::string& LastDiskFault();

private:
    void WriteThrough(std::string_view bytes);
    void Check(bool succeeded);

    IDFile target_;
    IDFile partial_;
    FileDescriptor file_;
    std::string buffer_;
    Status status_;
};

}  // namespace host
