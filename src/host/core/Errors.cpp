/*
 * Builds, words and reports errors. In and At return a copy of an Error with what one more layer
 * knows, Describe joins its parts into one line, and Report sends that line out through Warn and
 * sets the global code. That code is shared by the whole process, and Report never sets it back to
 * success.
 */
#include "host/core/Errors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "host/core/Environment.h"

namespace host {
namespace {

ErrorCode globalErrorCode = kSuccess;

}  // namespace

void FailAssertion(const char* file, int line) {
    throw std::logic_error("assertion failed at " + std::string(file) + ":" + std::to_string(line));
}

Error Error::In(std::string_view name) const {
    Error named = *this;
    if (named.file.empty()) named.file = name;
    return named;
}

Error Error::At(std::string_view outer) const {
    Error placed = *this;
    if (!outer.empty()) placed.place = placed.place.empty() ? std::string(outer) : std::string(outer) + ", " + place;
    return placed;
}

std::string Describe(const Error& error) {
    std::string line;
    for (const std::string* part : {&error.file, &error.place, &error.cause}) {
        if (part->empty()) continue;
        if (!line.empty()) line += ": ";
        line += *part;
    }
    return line;
}

std::string AgainstTheMost(int64_t value, int64_t most, std::string_view unit) {
    const std::string units = ' ' + std::string(unit);
    return std::to_string(value) + units + ", and the most is " + std::to_string(most) + units;
}

std::string InPoints(double points) {
    if (std::isnan(points)) return "not a number of points";
    // The longest text at six digits, such as "-1.23457e+308", has 13 characters, so 32 are
    // enough.
    std::array<char, 32> digits{};
    // Six digits say how far off a value is, and keep a length of 1e308 points to a word.
    char* const end = std::to_chars(digits.begin(), digits.end(), points, std::chars_format::general, 6).ptr;
    return std::string(digits.data(), end) + " pt";
}

ErrorCode ErrorUtils::PMGetGlobalErrorCode() {
    return globalErrorCode;
}

void ErrorUtils::PMSetGlobalErrorCode(ErrorCode code) {
    globalErrorCode = code;
}

ErrorCode ErrorUtils::Report(const Error& error) {
    Warn(Describe(error));
    PMSetGlobalErrorCode(kFailure);
    return kFailure;
}

ErrorCode ErrorUtils::Report(const Status& status) {
    return status ? kSuccess : Report(status.GetError());
}

}  // namespace host
