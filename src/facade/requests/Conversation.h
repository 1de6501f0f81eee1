#pragma once

// What all requests to the print service have in common. Its answers are judged by the words that they contain.

#include <functional>

#include "foundation/W3Client.h"

namespace corvane {

constexpr char kRefused[] = R"("result":"false)";
constexpr char kNothingFound[] = R"("result":"empty)";
constexpr char kNoSuchPage[] = "404 Not Found";

/// The alert of those requests that have no translated one.
constexpr char kConnectFailed[] = "Connect failed!";

// Longer texts are cut
constexpr size_t kMaxUrlBytes = 255;
constexpr size_t kMaxLongUrlBytes = 511;
constexpr size_t kMaxStoreUrlBytes = 1023;
constexpr size_t kMaxPathBytes = 511;
constexpr size_t kMaxNameBytes = 31;
constexpr size_t kMaxValueBytes = 255;

PMString Bounded(const PMString& text, size_t maxBytes = kMaxUrlBytes);

// Each returns whether it has shown an alert.

bool AlertIfUnreachable(const W3Result& result, const PMString& message);
/// For a service that cannot be reached, and for one that says nothing.
bool AlertIfUnanswered(const W3Result& result);
/// Shows the answer itself.
bool AlertIfContains(const PMString& answer, std::initializer_list<const char*> words);

/// Success needs HTTP 2xx, and an answer that is no refusal.
ErrorCode Verdict(const W3Result& result, const PMString& answer);

/// Posts under a progress bar of that title.
W3Result Upload(const char* titleKey, const std::function<W3Result()>& post);

}  // namespace corvane
