#pragma once

#include <cstdint>

namespace host {

/// A moment in local time, broken down.
struct IDTime {
    int32_t year = 1970;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 1;

    /// Reads the session's clock. A reading that cannot be broken down gives the defaults above.
    static IDTime CurrentTime();
};

/// Milliseconds of a steady clock. They wrap around, so only differences have a meaning.
uint32_t GetTickCount();

}  // namespace host
