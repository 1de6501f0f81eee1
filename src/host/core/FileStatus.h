#pragma once

// What the file system says of an entry, in the host's terms. For the file helpers alone.

#include <sys/stat.h>

#include "host/core/Files.h"

namespace host {

inline FileIdentity IdentityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, static_cast<uint64_t>(status.st_size),
            status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}

inline EntryKind KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return EntryKind::kLink;
    if (S_ISREG(mode)) return EntryKind::kFile;
    return S_ISDIR(mode) ? EntryKind::kFolder : EntryKind::kOther;
}

}  // namespace host
