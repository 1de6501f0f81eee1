#include "foundation/Guard.h"

#include <exception>

#include "foundation/Log.h"

namespace corvane {
namespace {

const char* DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void LogCurrentException(const char* entry) noexcept {
    try {
        Log("[ERROR] %s: %s\n", entry, DescribeCurrentException());
    } catch (...) {
        // Not even the memory for a log entry is left. The entry still returns its failure.
    }
}

}  // namespace corvane
