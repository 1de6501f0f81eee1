#pragma once

// The account, and the requests whose answers the caller judges. Each appends the service's answer to `reply`.

#include "api/Requests.h"
#include "foundation/JsonText.h"

namespace corvane {

ErrorCode CheckAccount(const AccountRequest& request, PMString& reply);
ErrorCode DownloadFile(const PMString& url, const PMString& localPath);

// These succeed once the transfer has completed, whatever its HTTP code.

/// An empty answer fails.
ErrorCode RequestURL(const PMString& base, const K2Vector<PMString>& parts, PMString& reply);
ErrorCode HttpPost(const PMString& base, const PMString& path, PMString& reply);
ErrorCode GetCodes(const PMString& base, const PMString& field, const PMString& value, PMString& reply);

/// Hands a reply to one of the catalogue's parsers. Only an empty text fails.
template <class Holder>
ErrorCode ParseReply(int32_t (*parse)(const char*, Holder&), const PMString& json, Holder& holder) {
    JsonTextBuffer text;
    if (CorvaneModelJsonParser::CopyToBuffer(json.GetUTF8String().c_str(), text) == 0) return kFailure;
    parse(text.data.get(), holder);
    return kSuccess;
}

}  // namespace corvane
