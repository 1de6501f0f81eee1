/*
 * Wraps single calls of the web client, cutting most texts to their limits and turning the result
 * into an error code. CheckAccount also judges the answer's words, while the others look only at
 * whether the transfer completed. They differ in what the user sees on failure, from no alert to
 * one that quotes the address.
 */
#include "facade/requests/PlainRequests.h"

#include "api/StringKeys.h"
#include "facade/requests/Conversation.h"
#include "host/app/Feedback.h"

namespace corvane {
namespace {

// Only an unreachable service brings an alert; any other incomplete result fails silently.
ErrorCode CompletedOrAlert(const W3Result& result) {
    AlertIfUnreachable(result, kCorvaneServerConnectionFailedStringKey);
    return result.IsCompleted() ? kSuccess : kFailure;
}

// A status without a text of its own gives an empty one, so RequestURL's alert then shows the
// address alone.
PMString ReasonFor(W3RequestStatus status) {
    switch (status) {
        case W3RequestStatus::kTransferFailed: return Translated(kCorvaneServerConnectionFailedStringKey);
        case W3RequestStatus::kEmptyReply: return Translated(kCorvaneServerDataLoadFailedStringKey);
        default: return {};
    }
}

}  // namespace

ErrorCode CheckAccount(const AccountRequest& request, PMString& reply) {
    PMString answer;
    const W3Result result =
        CorvaneW3Client::PostHostKeyPassword(Bounded(request.URL), request.HostKey, request.Password, answer);
    if (AlertIfUnanswered(result)) return kFailure;
    // Appended before the verdict, so a refusal reaches the caller together with kFailure. After
    // an alert for silence, nothing is appended.
    reply += answer;
    return Verdict(result, answer);
}

ErrorCode DownloadFile(const PMString& url, const PMString& localPath) {
    // Only the local path is cut, to 511 bytes. The address is passed on whole.
    const IDFile file(Bounded(localPath, kMaxPathBytes));
    return CorvaneW3Client::DownloadFile(url, file).IsCompleted() ? kSuccess : kFailure;
}

ErrorCode RequestURL(const PMString& base, const K2Vector<PMString>& parts, PMString& reply) {
    PMString url = base;
    for (const PMString& part : parts) url += part;

    const W3Result result = CorvaneW3Client::PostSubmitOnly(Bounded(url, kMaxLongUrlBytes), reply);
    if (result.IsCompleted()) return kSuccess;
    CAlert::ModalAlert(url + "\r\r" + ReasonFor(result.status));
    return kFailure;
}

ErrorCode HttpPost(const PMString& base, const PMString& path, PMString& reply) {
    // The limit holds for the joined text: with a base of 200 ASCII characters and a path of 100,
    // the last 45 of the path are dropped.
    return CompletedOrAlert(CorvaneW3Client::PostSubmitOnlyPrint(Bounded(base + path), reply));
}

ErrorCode GetCodes(const PMString& base, const PMString& field, const PMString& value, PMString& reply) {
    return CompletedOrAlert(CorvaneW3Client::PostField(Bounded(base + "/getCodes"), Bounded(field, kMaxNameBytes),
                                                       Bounded(value, kMaxValueBytes), reply));
}

}  // namespace corvane
