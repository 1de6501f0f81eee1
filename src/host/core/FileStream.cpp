/*
 * Reads, locks and writes files through descriptors that close themselves. A reader is checked by
 * the descriptor that it has open, and then reads by offset within the size found at that moment.
 * A writer collects small pieces in a buffer, sends them to a partial file beside the target, and
 * renames that file in Close. Its first failure stays in status_ and turns later steps into
 * nothing, so a caller need only look at what Close returns.
 */
#include "host/core/FileStream.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "host/core/Limits.h"

namespace host {
namespace {

constexpr size_t kBufferBytes = size_t{256} * 1024;

thread_local int64_t diskFaults = 0;
thread_local std::string lastDiskFault;

/// No room, no right to write, a disk that fails, or a folder that has gone or is a file: nothing that a file's name
/// or bytes did.
bool IsFaultOfTheDisk(int error) {
    return error == ENOSPC || error == EDQUOT || error == EIO || error == EROFS || error == EACCES || error == EPERM ||
           error == ENOENT || error == ENOTDIR;
}

/// The name depends on the target's alone, so the next attempt reuses what a killed process left behind. It is a hash
/// because the target's name may already be as long as a name can be.
IDFile PartialFileFor(const IDFile& target) {
    return target.Parent().Child("." + std::to_string(std::hash<std::string>()(target.SystemPath())) + ".partial");
}

/// Fills `bytes` by calls of `readSome(destination, count, filled)`, which answer as read(2) does, and shortens it if
/// the file ends first.
template <class Reader>
bool Fill(std::string& bytes, Reader readSome) {
    // One call may deliver fewer bytes than asked for, so it goes on until all are there: of 10
    // bytes, 6 and then 4. A count of 0 is the end of the file, and cutting `bytes` to what is
    // filled also ends the loop. An interrupted call is repeated.
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = readSome(bytes.data() + filled, bytes.size() - filled, filled);
        if (count < 0 && errno != EINTR) return false;
        if (count == 0) bytes.resize(filled);
        if (count > 0) filled += static_cast<size_t>(count);
    }
    return true;
}

}  // namespace

FileDescriptor::FileDescriptor(const IDFile& file, int flags)
    : descriptor_(open(file.SystemPath().c_str(), flags | O_CLOEXEC, 0666)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

bool FileDescriptor::Read(std::string& bytes) {
    return Fill(bytes, [&](char* destination, size_t count, size_t) { return read(descriptor_, destination, count); });
}

bool FileDescriptor::ReadAt(uint64_t offset, std::string& bytes) const {
    return Fill(bytes, [&](char* destination, size_t count, size_t filled) {
        // pread leaves the file's position alone, so `filled` has to be added here: after 6 bytes
        // from offset 100 the next call starts at 106.
        return pread(descriptor_, destination, count, static_cast<off_t>(offset + filled));
    });
}

bool FileDescriptor::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

bool FileDescriptor::Close() {
    // The member becomes -1 before close runs, so that a close that fails is not tried again on a
    // number that another file may have by then.
    return !IsOpen() || close(std::exchange(descriptor_, -1)) == 0;
}

Result<FileReader> FileReader::Open(const IDFile& file) {
    FileDescriptor descriptor(file, O_RDONLY | O_NONBLOCK);
    if (!descriptor.IsOpen()) {
        return errno == ENOENT ? Error{.cause = "no such file", .file = file.SystemPath()}
                               : SystemError(file, "cannot be read");
    }
    return Adopt(file, std::move(descriptor));
}

Result<FileReader> FileReader::Adopt(IDFile file, FileDescriptor descriptor) {
    const auto identity = FileUtils::GetIdentity(descriptor.Get());
    if (!identity) return Error{.cause = "is no plain file", .file = file.SystemPath()};
    if (identity->size > limits::kMaxFileBytes) {
        return Error{.cause = "the file is too large: " +
                              AgainstTheMost(static_cast<int64_t>(identity->size), limits::kMaxFileBytes, "bytes"),
                     .file = file.SystemPath()};
    }
    return FileReader(std::move(file), std::move(descriptor), *identity);
}

Result<std::string> FileReader::Read(uint64_t offset, size_t length) const {
    // Compared by subtraction because offset + length could wrap round, and the first test keeps
    // size_ - offset from doing so. With 10 bytes, offset 4 allows a length of up to 6.
    Assert(offset <= size_ && length <= size_ - offset);
    std::string bytes(length, '\0');
    if (!descriptor_.ReadAt(offset, bytes)) return SystemError(file_, "cannot be read");
    return bytes;
}

Result<std::optional<FileLock>> FileLock::Take(const IDFile& file) {
    FileDescriptor descriptor(file, O_RDONLY);
    if (!descriptor.IsOpen()) return SystemError(file, "cannot be locked");
    if (flock(descriptor.Get(), LOCK_EX | LOCK_NB) == 0) return std::optional(FileLock(std::move(descriptor)));
    if (errno == EWOULDBLOCK) return std::optional<FileLock>();
    return SystemError(file, "cannot be locked");
}

FileStream::FileStream(IDFile target)
    : target_(std::move(target)), partial_(PartialFileFor(target_)), file_(partial_, O_WRONLY | O_CREAT | O_TRUNC) {
    Check(file_.IsOpen());
}

FileStream::~FileStream() {
    FileUtils::DeleteFile(partial_);
}

void FileStream::Write(std::string_view bytes) {
    // What is buffered goes out first, so the order of the bytes holds. With 200000 waiting,
    // 100000 more would pass 262144, so the old ones are written and the new ones wait. A piece of
    // 300000 skips the buffer.
    if (buffer_.size() + bytes.size() > kBufferBytes) {
        WriteThrough(buffer_);
        buffer_.clear();
    }
    if (bytes.size() > kBufferBytes) {
        WriteThrough(bytes);
    } else {
        buffer_ += bytes;
    }
}

Status FileStream::Close() {
    WriteThrough(buffer_);
    // Closing comes before renaming because some file systems report a failed write only then, and
    // in that case the target must not be replaced.
    if (IsGood()) Check(file_.Close());
    if (IsGood()) Check(std::rename(partial_.SystemPath().c_str(), target_.SystemPath().c_str()) == 0);
    // With the name gone, the destructor has nothing to delete.
    if (IsGood()) partial_ = {};
    return status_;
}

void FileStream::DeleteRemains(const IDFile& target) {
    FileUtils::DeleteFile(PartialFileFor(target));
}

void FileStream::WriteThrough(std::string_view bytes) {
    if (IsGood()) Check(file_.Write(bytes));
}

void FileStream::Check(bool succeeded) {
    if (succeeded) return;
    // errno is looked at before the message is built, since building it may change errno.
    const bool isFaultOfTheDisk = IsFaultOfTheDisk(errno);
    status_ = SystemError(target_, "cannot be written");
    if (isFaultOfTheDisk) {
        ++diskFaults;
        lastDiskFault = Describe(status_.GetError());
    }
}

int64_t FileStream::DiskFaults() {
    return diskFaults;
}

const std::string& FileStream::LastDiskFault() {
    return lastDiskFault;
}

}  // namespace host
