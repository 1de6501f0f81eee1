// Loaded into a program with LD_PRELOAD, this counts the calls that write below the folder FAULT_FOLDER, and spoils
// number FAULT_AT (from 1) in the way that FAULT_KIND names:
//
//   once        it fails, as on a full disk
//   lasting     it and all later ones fail
//   kill        the program gets SIGKILL
//   terminate   the program gets SIGTERM, and the call goes through
//
// That call is reported on standard error as "fault: <call> <path>".

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsForWriting(int flags) {
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

/// Empty unless the descriptor is open for writing.
std::string WrittenPath(int descriptor) {
    if (!IsForWriting(fcntl(descriptor, F_GETFL))) return {};
    char path[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
    return {path, length > 0 ? static_cast<size_t>(length) : 0};
}

/// Counts the call, and says whether it fails. `doHalf` is what the spoiled call gets done before that.
bool Fails(
    const char* call, const std::string& path, const std::function<void()>& doHalf = [] {}) {
    static std::atomic<int> count = 0;
    if (!path.starts_with(Setting("FAULT_FOLDER") + '/')) return false;

    const std::string kind = Setting("FAULT_KIND");
    const int distance = ++count - std::stoi(Setting("FAULT_AT"));
    if (distance != 0) return distance > 0 && kind == "lasting";

    std::fprintf(stderr, "fault: %s %s\n", call, path.c_str());
    if (kind == "terminate") return kill(getpid(), SIGTERM) != 0;
    doHalf();
    if (kind == "kill") kill(getpid(), SIGKILL);
    return true;
}

int DiskFull() {
    errno = ENOSPC;
    return -1;
}

}  // namespace

// These go to the kernel directly, and so do not depend on what a sanitizer has put in the C library's place.
extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    if (IsForWriting(flags) && Fails("open", path)) return DiskFull();
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    const auto writeFirst = [&](size_t some) { return syscall(SYS_write, descriptor, bytes, some); };
    return Fails("write", WrittenPath(descriptor), [&] { writeFirst(count / 2); }) ? DiskFull() : writeFirst(count);
}

// A network file system may only tell here that the last bytes found no room.
int close(int descriptor) {
    const auto loseLastByte = [&] { syscall(SYS_ftruncate, descriptor, lseek(descriptor, 0, SEEK_CUR) - 1); };
    const bool fails = Fails("close", WrittenPath(descriptor), loseLastByte);
    const auto result = static_cast<int>(syscall(SYS_close, descriptor));
    return fails ? DiskFull() : result;
}

int rename(const char* from, const char* to) noexcept {
    if (Fails("rename", to)) return DiskFull();
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

}  // extern "C"
