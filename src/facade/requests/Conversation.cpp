/*
 * Supplies the steps that the service's requests share: cutting texts to a byte limit, alerting
 * about bad results and posting under a progress bar. The alert functions return the condition
 * that they tested, so callers can chain them with || and stop at the first alert.
 */
#include "facade/requests/Conversation.h"

#include <algorithm>

#include "api/StringKeys.h"
#include "host/app/Feedback.h"

namespace corvane {
namespace {

bool AlertIf(bool condition, const PMString& message) {
    if (condition) CAlert::ModalAlert(message);
    return condition;
}

}  // namespace

PMString Bounded(const PMString& text, size_t maxBytes) {
    return CutUTF8(text.GetUTF8String(), maxBytes);
}

bool AlertIfUnreachable(const W3Result& result, const PMString& message) {
    return AlertIf(result.status == W3RequestStatus::kTransferFailed, message);
}

bool AlertIfUnanswered(const W3Result& result) {
    return AlertIfUnreachable(result, kCorvaneServerConnectionFailedStringKey) ||
           AlertIf(result.status == W3RequestStatus::kEmptyReply, kCorvaneServerNoResponseStringKey);
}

bool AlertIfContains(const PMString& answer, std::initializer_list<const char*> words) {
    return AlertIf(std::ranges::any_of(words, [&](const char* word) { return answer.Contains(word); }), answer);
}

// A good HTTP code is not enough: an accepted result whose answer contains kRefused is a failure.
// Shows no alert, so callers do that beforehand.
ErrorCode Verdict(const W3Result& result, const PMString& answer) {
    return result.IsAccepted() && !answer.Contains(kRefused) ? kSuccess : kFailure;
}

W3Result Upload(const char* titleKey, const std::function<W3Result()>& post) {
    RangeProgressBar bar(titleKey, 0, 3);
    bar.SetTaskText(kCorvaneServerConnectionKey);
    bar.SetPosition(1);
    // Runs the request to its end before the bar moves on, so `post` may capture the caller's
    // locals by reference.
    W3Result result = post();
    bar.SetPosition(2);
    return result;
}

}  // namespace corvane
