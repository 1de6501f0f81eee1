#pragma once

// How an operation of the facade reaches its document. Without one, and after an exception, it fails.

#include <type_traits>

#include "foundation/Guard.h"
#include "foundation/documents/Documents.h"

namespace corvane {

/// A body without a result succeeds.
template <class Body>
ErrorCode OnFrontDocument(const char* entry, Body&& body) noexcept {
    return Guarded(entry, kFailure, [&] {
        IDocument* document = GetFrontDocument();
        if (!document) return kFailure;
        if constexpr (std::is_void_v<decltype(body(*document))>) {
            body(*document);
            return kSuccess;
        } else {
            return body(*document);
        }
    });
}

/// The same for a question, which is then answered false.
inline bool AskFrontDocument(const char* entry, bool (*question)(const IDocument&)) noexcept {
    return Guarded(entry, false, [&] { return GetFrontDocument() && question(*GetFrontDocument()); });
}

/// The caller's reference may have outlived its document.
template <class Body, class Answer = ErrorCode>
Answer OnDocument(const char* entry, const UIDRef& reference, Body&& body, Answer failure = kFailure) noexcept {
    return Guarded(entry, failure, [&] {
        IDocument* document = FindDocument(reference);
        return document ? body(*document) : failure;
    });
}

/// The same for an operation without a result.
template <class Body>
void WithDocument(const char* entry, const UIDRef& reference, Body&& body) noexcept {
    Guarded(entry, [&] {
        if (IDocument* document = FindDocument(reference)) body(*document);
    });
}

}  // namespace corvane
