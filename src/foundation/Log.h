#pragma once

#include <cstdint>

#include "host/core/Time.h"

namespace corvane {

/// Formats one entry of the daily log. It is cut at 2047 bytes, between two characters. Control characters, line ends
/// among them, and bytes that are no UTF-8 are written as "\x0A", so that no text makes lines of its own.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);

/// Times a step for its "ElapsedTime" line.
class Stopwatch {
public:
    int32_t ElapsedMilliseconds() const { return static_cast<int32_t>(host::GetTickCount() - started_); }

private:
    uint32_t started_ = host::GetTickCount();
};

}  // namespace corvane
