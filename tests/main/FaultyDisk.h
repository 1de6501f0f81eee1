#pragma once

#include <filesystem>

#include "support/Process.h"

namespace support {

/// The command, run with a disk that spoils the write number `at` below the folder in the way that `kind` names:
/// "once", "lasting", "kill" or "terminate" (see preload/FaultyDisk.cpp).
inline CommandLine OnFaultyDisk(CommandLine command, const std::string& kind, int32_t at, const host::IDFile& folder) {
    command.insert(command.begin(), {"env", "LD_PRELOAD=" FAULTY_DISK, "ASAN_OPTIONS=verify_asan_link_order=0",
                                     "FAULT_KIND=" + kind, "FAULT_AT=" + std::to_string(at),
                                     "FAULT_FOLDER=" + std::filesystem::canonical(folder.SystemPath()).string()});
    return command;
}

}  // namespace support
