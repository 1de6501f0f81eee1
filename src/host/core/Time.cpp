/*
 * Reads the environment's clock as broken-down local time, and a steady clock as milliseconds.
 */
#include "host/core/Time.h"

#include <chrono>
#include <ctime>

#include "host/core/Environment.h"

namespace host {

IDTime IDTime::CurrentTime() {
    const std::time_t now = CurrentEnvironment().clock();
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

uint32_t GetTickCount() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace host
