#pragma once

#include <string>
#include <string_view>

#include "host/core/Files.h"

namespace host {

/// An open file that closes itself. Where an operation answers false, errno says why.
class FileDescriptor {
public:
    /// `flags` are those of open(2).
    FileDescriptor(const IDFile& file, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    bool IsOpen() const { return descriptor_ >= 0; }
    /// Fills `bytes`, and shortens it if the file ends first.
    bool Read(std::string& bytes);
    bool Write(std::string_view bytes);
    bool Close();

private:
    int descriptor_;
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
