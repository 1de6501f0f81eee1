#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

/// Bad input or a failing outside world, in words that name the file, the object and what is wrong.
struct Error {
    std::string message;
};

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
