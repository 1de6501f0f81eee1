#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace host {

/// How operations report across the plug-in boundary: 0 is success.
using ErrorCode = int32_t;
constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;

[[noreturn]] void FailAssertion(const char* file, int line);

/// States what only a bug can make false. It throws std::logic_error, so that a bug costs one job and not the service.
inline void Assert(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (!condition) [[unlikely]]
        FailAssertion(file, line);
}

/// Bad input or a failing outside world. Each layer that it passes through adds what it knows, the file or an outer
/// place, to the error and not to a string, so that `Describe` writes one line with all of it.
struct Error {
    /// What is wrong, and how to mend it where that is not plain.
    std::string cause;
    /// The file, as the system names it, or empty.
    std::string file;
    /// Where in the file or the job: "spreads[0].items[3]", "line 3, column 7", "page 1, item 25 \"Photo\"".
    std::string place;

    /// Names the file, unless a deeper layer named one already: that one is nearer the cause.
    Error In(std::string_view name) const;
    /// Puts an outer place before the one known so far.
    Error At(std::string_view outer) const;
};

/// "file: place: cause", leaving out what is not known.
std::string Describe(const Error& error);

/// The words that a cause about a bound ends with, so that a user sees how far off the value is: "12 layers, and the
/// most is 10".
std::string AgainstTheMost(int64_t value, int64_t most, std::string_view unit);
/// A length for such words: "14400 pt", "0.5 pt", "1e+308 pt"; what is not a number says so.
std::string InPoints(double points);

/// Success, or the error that prevented it. `return {};` succeeds.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }
    const Error& GetError() const { return error_.value(); }

private:
    std::optional<Error> error_;
};

/// A value, or the error that prevented it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::move(value)) {}
    Result(Error error) : outcome_(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
    T& operator*() { return std::get<T>(outcome_); }
    const T& operator*() const { return std::get<T>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Error& GetError() const { return std::get<Error>(outcome_); }

private:
    std::variant<T, Error> outcome_;
};

/// The global error code, through which a command reports that it failed.
namespace ErrorUtils {

ErrorCode PMGetGlobalErrorCode();
void PMSetGlobalErrorCode(ErrorCode code);

/// Turns a failure into kFailure without losing its words: they go out as a warning, and the global error code is set.
ErrorCode Report(const Error& error);
ErrorCode Report(const Status& status);

}  // namespace ErrorUtils
}  // namespace host
