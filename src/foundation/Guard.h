#pragma once

#include <type_traits>

namespace corvane {

/// Logs the exception that is being handled, under the name of the entry that it reached.
void LogCurrentException(const char* entry) noexcept;

/// Stands at every entry of the plug-in, since no exception may cross into its caller:
/// `return Guarded(__func__, kFailure, [&] { return SubmitOrder(...); });`
template <class Body>
std::invoke_result_t<Body> Guarded(const char* entry, std::invoke_result_t<Body> failure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        LogCurrentException(entry);
        return failure;
    }
}

/// The same for an entry without a result.
template <class Body>
void Guarded(const char* entry, Body&& body) noexcept {
    Guarded(entry, false, [&] {
        body();
        return true;
    });
}

}  // namespace corvane
