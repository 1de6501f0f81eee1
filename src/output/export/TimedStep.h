#pragma once

#include "api/Host.h"
#include "foundation/Log.h"

namespace corvane {

/// Runs a step between its two log lines, "<name> start" and "<name> end ElapsedTime: ...", and returns its result.
template <class Step>
ErrorCode TimedStep(const char* name, Step&& step) {
    Log("%s start\n", name);
    const Stopwatch stopwatch;
    const ErrorCode result = step();
    Log("%s end ElapsedTime: %d ms \n", name, stopwatch.ElapsedMilliseconds());
    return result;
}

}  // namespace corvane
