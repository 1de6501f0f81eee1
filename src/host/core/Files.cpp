/*
 * Turns a plug-in's paths into real ones and works on the files behind them. An IDFile holds
 * either nothing or an absolute, normal path, and Parent, IsInside and the name helpers cut and
 * compare text on the strength of that. Reading goes through FileReader with its size limit and
 * replacing a file's content through FileStream, so copying inherits both. Stat follows a symbolic
 * link, while GetEntry describes the link itself.
 */
#include "host/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/Environment.h"
#include "host/core/FileStatus.h"
#include "host/core/FileStream.h"
#include "host/core/Limits.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::string WithForwardSlashes(const WideString& path) {
    std::string text = path.GetUTF8String();
    std::ranges::replace(text, '\\', '/');
    return text;
}

/// The folder in the home folder that stands for the path's drive, which is taken off the path.
std::string TakeDrive(std::string& path) {
    // Clearing bit 0x20 makes a small letter a capital, 'd' (0x64) to 'D' (0x44). So "d:/jobs"
    // leaves "/jobs" and returns "/D", while drive C is the home folder itself and returns
    // nothing. The path must not be empty, which the constructor checks beforehand.
    const char letter = static_cast<char>(path.front() & ~0x20);
    if (path.size() < 2 || path[1] != ':' || letter < 'A' || letter > 'Z') return {};
    path.erase(0, 2);
    return letter == 'C' ? std::string() : std::string{'/', letter};
}

/// Whether an absolute path has nothing to normalize: no empty, "." or ".." step, and no slash at its end. Most paths
/// are made from a normal one and a name, and looking at them costs far less than normalizing them.
bool IsNormal(std::string_view path) {
    if (path == "/") return true;
    if (!path.starts_with('/') || path.ends_with('/')) return false;
    for (size_t start = 1; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<struct stat> Stat(const IDFile& file) {
    struct stat status {};
    if (stat(file.SystemPath().c_str(), &status) != 0) return std::nullopt;
    return status;
}

}  // namespace

IDFile::IDFile(const WideString& path) {
    if (path.empty()) return;
    std::string text = WithForwardSlashes(path);
    // A leading backslash makes no POSIX path, so `\x` lies in the home folder too. With "/srv" as
    // home, `D:\a\..\..\b` loses its drive, shrinks to "/b" and becomes "/srv/D/b".
    if (path[0] != u'/') {
        const std::string drive = TakeDrive(text);
        // Normalized from a root of its own, so that ".." stops at the drive as it does on a real one.
        text = CurrentEnvironment().home + drive + fs::path("/" + text).lexically_normal().string();
    }
    *this = FromSystemPath(text);
}

IDFile IDFile::FromSystemPath(const std::string& path) {
    IDFile file;
    if (path.empty() || path.find('\0') != std::string::npos) return file;
    if (IsNormal(path)) {
        file.path_ = path;
        return file;
    }
    std::error_code ignored;
    file.path_ = fs::absolute(path, ignored).lexically_normal().string();
    // Normalizing keeps a slash at the end, with which "/a/b/" would differ from "/a/b" in
    // comparisons. The root alone keeps its own.
    if (file.path_.size() > 1 && file.path_.ends_with('/')) file.path_.pop_back();
    return file;
}

IDFile IDFile::Parent() const {
    // The path is absolute and normal, so its parent is what stands before its last slash.
    const size_t slash = path_.rfind('/');
    IDFile parent;
    // "/a" has its last slash at 0 and gives "/". The root gives itself, so a walk upwards must
    // stop there, and an empty path gives an empty one.
    if (slash != std::string::npos) parent.path_ = slash == 0 ? "/" : path_.substr(0, slash);
    return parent;
}

IDFile IDFile::Child(const WideString& relative) const {
    // Without the test, a child of nothing would become an entry of the root folder.
    return empty() ? IDFile() : FromSystemPath(path_ + '/' + WithForwardSlashes(relative));
}

bool IDFile::IsInside(const IDFile& folder) const {
    // The added slash keeps "/a/bc" from lying inside "/a/b". The root already ends with one, and
    // a folder is not inside itself.
    return !folder.empty() && *this != folder && path_.starts_with(folder.path_ == "/" ? "/" : folder.path_ + '/');
}

Error SystemError(const IDFile& file, const std::string& what, int error) {
    return {.cause = what + " (" + std::generic_category().message(error) + ")", .file = file.SystemPath()};
}

namespace FileUtils {

PMString SysFileToPMString(const IDFile& file) {
    return file.SystemPath();
}

PMString GetFileName(const IDFile& file) {
    return GetEntryName(file);
}

std::string GetEntryName(const IDFile& file) {
    return file.SystemPath().substr(file.SystemPath().rfind('/') + 1);
}

PMString GetBaseFileName(const IDFile& file) {
    const PMString name = GetFileName(file);
    return name.Units().substr(0, name.Units().rfind(u'.'));
}

PMString GetExtension(const IDFile& file) {
    // Skips the base and its dot: in "photo.jpg" the base has 5 units, so the extension starts at
    // 6.
    return GetFileName(file).Substring(GetBaseFileName(file).Length() + 1);
}

bool DoesFileExist(const IDFile& file) {
    return GetIdentity(file).has_value();
}

bool IsDirectory(const IDFile& file) {
    const auto status = Stat(file);
    return status && S_ISDIR(status->st_mode);
}

bool CanOpen(const IDFile& file) {
    return static_cast<bool>(FileReader::Open(file));
}

std::optional<FileIdentity> GetIdentity(const IDFile& file) {
    const auto status = Stat(file);
    if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
    return IdentityOf(*status);
}

std::optional<FileIdentity> GetIdentity(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return IdentityOf(status);
}

std::vector<IDFile> ListFiles(const IDFile& folder) {
    std::vector<IDFile> files;
    std::error_code error;
    // The forms that take an error code do not throw, and a folder that cannot be opened starts at
    // the end. The order of the entries is up to the file system, hence the sort below.
    for (fs::directory_iterator entry(folder.SystemPath(), error), end; !error && entry != end;
         entry.increment(error)) {
        IDFile file = IDFile::FromSystemPath(entry->path().string());
        if (DoesFileExist(file)) files.push_back(std::move(file));
    }
    std::ranges::sort(files);
    return files;
}

std::optional<FolderEntry> GetEntry(const IDFile& file) {
    struct stat status {};
    if (file.empty() || lstat(file.SystemPath().c_str(), &status) != 0) return std::nullopt;
    return FolderEntry{file, KindOf(status.st_mode), IdentityOf(status)};
}

std::optional<EntryKind> GetEntryKind(const IDFile& file) {
    const auto entry = GetEntry(file);
    return entry ? std::optional(entry->kind) : std::nullopt;
}

Status CheckFileName(const IDFile& file) {
    const std::string& path = file.SystemPath();
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    // As it stands, like every path in an error: whoever writes the line escapes what would break it.
    const std::string quoted = "the name \"" + std::string(name) + '"';
    // Going to wide text and back is expected to change bytes that are no UTF-8, so a difference
    // betrays them.
    if (WideString(name).GetUTF8String() != name) return Error{quoted + " is no UTF-8"};
    if (std::ranges::any_of(name, IsControlByte)) return Error{quoted + " holds a control character"};
    if (name.size() > limits::kMaxFileNameBytes) {
        return Error{quoted + " is too long for the file system: " +
                     AgainstTheMost(Count(name), limits::kMaxFileNameBytes, "bytes")};
    }
    if (path.size() > limits::kMaxPathBytes) {
        return Error{quoted + " is too long for the file system: its path has " +
                     AgainstTheMost(Count(path), limits::kMaxPathBytes, "bytes")};
    }
    return {};
}

Result<std::string> ReadFile(const IDFile& file) {
    const auto source = FileReader::Open(file);
    if (!source) return source.GetError();
    return source->Read(0, source->Size());
}

Status WriteFile(const IDFile& file, std::string_view bytes) {
    FileStream stream(file);
    stream.Write(bytes);
    return stream.Close();
}

Status AppendToFile(const IDFile& file, std::string_view bytes) {
    FileDescriptor target(file, O_WRONLY | O_CREAT | O_APPEND);
    // This goes straight to the target, unlike WriteFile, so a failure may leave part of the bytes
    // in it. Closing explicitly lets an error of close count, which the destructor would drop.
    if (!target.IsOpen() || !target.Write(bytes) || !target.Close()) return SystemError(file, "cannot be written");
    return {};
}

Status CopyFile(const IDFile& from, const IDFile& to) {
    const auto bytes = ReadFile(from);
    if (!bytes) return bytes.GetError();
    return WriteFile(to, *bytes);
}

Status MoveFile(const IDFile& from, const IDFile& to) {
    if (rename(from.SystemPath().c_str(), to.SystemPath().c_str()) == 0) return {};
    // EXDEV means that the two lie on different file systems, where a rename cannot work but a
    // copy can. The source is deleted only after the copy has its final name, so a failure on the
    // way leaves at least one whole file, and both if only the deletion fails.
    if (errno != EXDEV) return SystemError(from, "cannot be moved to " + to.SystemPath());

    if (Status copied = CopyFile(from, to); !copied) return copied;
    if (!DeleteFile(from)) return SystemError(from, "cannot be deleted");
    return {};
}

bool CreateFolderIfNeeded(const IDFile& folder) {
    std::error_code ignored;
    fs::create_directories(folder.SystemPath(), ignored);
    return IsDirectory(folder);
}

bool DeleteFile(const IDFile& file) {
    // A missing file counts as deleted. So does the empty path, for which unlink also answers
    // ENOENT: ~FileStream passes one after a Close that succeeded.
    return unlink(file.SystemPath().c_str()) == 0 || errno == ENOENT;
}

bool DeleteFolder(const IDFile& folder) {
    return rmdir(folder.SystemPath().c_str()) == 0 || errno == ENOENT;
}

}  // namespace FileUtils
}  // namespace host
