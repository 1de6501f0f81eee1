#include "host/core/FileStream.h"

#include <cerrno>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

constexpr size_t kBufferBytes = size_t{256} * 1024;

/// The name depends on the target's alone, so the next attempt reuses what a killed process left behind. It is a hash
/// because the target's name may already be as long as a name can be.
IDFile PartialFileFor(const IDFile& target) {
    return target.Parent().Child("." + std::to_string(std::hash<std::string>()(target.SystemPath())) + ".partial");
}

}  // namespace

FileDescriptor::FileDescriptor(const IDFile& file, int flags)
    : descriptor_(open(file.SystemPath().c_str(), flags | O_CLOEXEC, 0666)) {}

bool FileDescriptor::Read(std::string& bytes) {
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(descriptor_, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) return false;
        if (count == 0) bytes.resize(filled);
        if (count > 0) filled += static_cast<size_t>(count);
    }
    return true;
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
    return !IsOpen() || close(std::exchange(descriptor_, -1)) == 0;
}

FileStream::FileStream(IDFile target)
    : target_(std::move(target)), partial_(PartialFileFor(target_)), file_(partial_, O_WRONLY | O_CREAT | O_TRUNC) {
    Check(file_.IsOpen());
}

FileStream::~FileStream() {
    FileUtils::DeleteFile(partial_);
}

void FileStream::Write(std::string_view bytes) {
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
    if (IsGood()) Check(file_.Close());
    if (IsGood()) Check(std::rename(partial_.SystemPath().c_str(), target_.SystemPath().c_str()) == 0);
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
    if (!succeeded) status_ = SystemError(target_, "cannot be written");
}

}  // namespace host
