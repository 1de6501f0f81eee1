#include "foundation/W3Client.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <variant>

#include <curl/curl.h>

#include "foundation/Helpers.h"
#include "host/core/Environment.h"
#include "host/core/FileStream.h"
#include "host/core/Limits.h"

namespace corvane::CorvaneW3Client {
namespace {

constexpr size_t kMaxDownloadUrlBytes = 255;
constexpr int32_t kHttpOk = 200;

template <class Handle>
using Owned = std::unique_ptr<Handle, void (*)(Handle*)>;

/// Takes the next piece of the reply. False ends the transfer as failed.
using Receiver = std::function<bool(std::string_view)>;

struct FormPart {
    PMString name;
    std::variant<PMString, IDFile> content;
};

enum class Reply { kRequired, kOptional, kEchoed };

size_t Receive(char* bytes, size_t, size_t count, void* receiver) noexcept {
    try {
        return (*static_cast<Receiver*>(receiver))({bytes, count}) ? count : 0;
    } catch (const std::bad_alloc&) {
        std::fputs("not enough memory (realloc returned NULL)\n", stdout);
        return 0;
    }
}

/// Called about once a second while nothing moves, and more often while something does.
int EndOnStop(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept {
    try {
        return IsStopRequested() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

Owned<CURL> NewTransfer() {
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_ALL);
    return {initialized == CURLE_OK ? curl_easy_init() : nullptr, curl_easy_cleanup};
}

W3Result Failed(CURLcode error, std::string reason) {
    std::fprintf(stderr, "curl_easy_perform() failed: %s\n", curl_easy_strerror(error));
    return {W3RequestStatus::kTransferFailed, 0, std::move(reason)};
}

/// Ends one that stalls, one that takes too long, and one under way when the host is asked to stop.
void LimitTransfer(CURL* transfer) {
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, long{limits::kMaxConnectSeconds});
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, long{limits::kMinTransferBytesPerSecond});
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, long{limits::kMaxStallSeconds});
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, static_cast<long>(LongestTransfer().count()));
    curl_easy_setopt(transfer, CURLOPT_XFERINFOFUNCTION, EndOnStop);
    curl_easy_setopt(transfer, CURLOPT_NOPROGRESS, 0L);
}

W3Result Perform(CURL* transfer, const std::string& url, Receiver receiver) {
    char details[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(transfer, CURLOPT_ERRORBUFFER, details);
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    // Addresses come from the service's replies too, and must not reach local files or other protocols.
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_USERAGENT, "corvanemodel");
    LimitTransfer(transfer);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &receiver);
    if (const CURLcode error = curl_easy_perform(transfer); error != CURLE_OK) {
        if (error == CURLE_ABORTED_BY_CALLBACK) return Failed(error, "the host was asked to stop");
        return Failed(error, *details != '\0' ? details : curl_easy_strerror(error));
    }

    long httpCode = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &httpCode);
    return {W3RequestStatus::kCompleted, static_cast<int32_t>(httpCode)};
}

/// A file is read while it is sent. One that cannot be is found out here, before the service sees half a form.
CURLcode AddPart(curl_mime* form, const FormPart& part) {
    curl_mimepart* added = curl_mime_addpart(form);
    if (const CURLcode error = curl_mime_name(added, part.name.GetUTF8String().c_str())) return error;
    if (const auto* text = std::get_if<PMString>(&part.content)) {
        return curl_mime_data(added, text->GetUTF8String().c_str(), CURL_ZERO_TERMINATED);
    }
    const auto& file = std::get<IDFile>(part.content);
    return FileUtils::CanOpen(file) ? curl_mime_filedata(added, file.SystemPath().c_str()) : CURLE_READ_ERROR;
}

std::string ReasonFor(const FormPart& part, CURLcode error) {
    const auto* file = std::get_if<IDFile>(&part.content);
    return file ? file->SystemPath() + " cannot be read" : curl_easy_strerror(error);
}

/// Keeps the start of the reply and drops the rest, so that a flood costs no memory and its HTTP code still counts.
Receiver KeepStart(std::string& reply) {
    return [&reply](std::string_view bytes) {
        // One byte beyond the limit shows whether the limit cuts a character.
        const size_t room = limits::kMaxAnswerBytes + 1 - std::min(reply.size(), limits::kMaxAnswerBytes + 1);
        reply.append(bytes.substr(0, room));
        return true;
    };
}

W3Result SendForm(const PMString& url, const std::vector<FormPart>& parts, std::string& reply) {
    const Owned<CURL> transfer = NewTransfer();
    if (!transfer) return {.reason = "no transfer can be started"};

    const Owned<curl_mime> form(curl_mime_init(transfer.get()), curl_mime_free);
    for (const FormPart& part : parts) {
        if (const CURLcode error = AddPart(form.get(), part)) return Failed(error, ReasonFor(part, error));
    }
    curl_easy_setopt(transfer.get(), CURLOPT_MIMEPOST, form.get());

    // Otherwise a large upload first waits for a "100 Continue" that many servers never send.
    const Owned<curl_slist> headers(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());

    W3Result result = Perform(transfer.get(), url.GetUTF8String(), KeepStart(reply));
    reply.resize(CutUTF8(reply, limits::kMaxAnswerBytes).size());
    return result;
}

W3Result Post(const PMString& url, std::vector<FormPart> parts, Reply kind, PMString& answer) {
    parts.push_back({"submit", "send"});
    std::string reply;
    W3Result result = SendForm(url, parts, reply);
    if (!result.IsCompleted()) return result;

    if (kind == Reply::kRequired && reply.empty()) result.status = W3RequestStatus::kEmptyReply;
    if (kind == Reply::kEchoed) std::puts(reply.c_str());
    answer.Append(reply.c_str());
    return result;
}

}  // namespace

std::chrono::seconds& LongestTransfer() {
    static std::chrono::seconds longest(limits::kMaxTransferSeconds);
    return longest;
}

W3Result PostHostKeyPassword(const PMString& url, const PMString& hostKey, const PMString& password, PMString& answer) {
    return Post(url, {{"hostkey", hostKey}, {"password", password}}, Reply::kRequired, answer);
}

W3Result PostCodeHostKeyIdx(const PMString& url, const PMString& gcode, const PMString& hostKey, const PMString& idx,
                            PMString& answer) {
    return Post(url, {{"gcode", gcode}, {"hostkey", hostKey}, {"idx", idx}}, Reply::kRequired, answer);
}

W3Result PostCodeHostKeySearch(const PMString& url, const PMString& gcode, const PMString& hostKey,
                               const PMString& search, PMString& answer) {
    return Post(url, {{"gcode", gcode}, {"hostkey", hostKey}, {"search", search}}, Reply::kRequired, answer);
}

W3Result PostTemplateRegistration(const PMString& url, const PMString& gcode, const PMString& hostKey,
                                  const PMString& templateInfo, const IDFile& realFile, const IDFile& thumbnailFile,
                                  const IDFile& previewFile, PMString& answer) {
    return Post(url,
                {{"gcode", gcode},
                 {"hostkey", hostKey},
                 {"templateinfo", templateInfo},
                 {"realfile", realFile},
                 {"thumbnailfile", thumbnailFile},
                 {"previewfile", previewFile}},
                Reply::kRequired, answer);
}

W3Result PostSubmitOnly(const PMString& url, PMString& answer) {
    return Post(url, {}, Reply::kRequired, answer);
}

W3Result PostSubmitOnlyPrint(const PMString& url, PMString& answer) {
    return Post(url, {}, Reply::kEchoed, answer);
}

W3Result PostField(const PMString& url, const PMString& fieldName, const PMString& fieldValue, PMString& answer) {
    return Post(url, {{fieldName, fieldValue}}, Reply::kEchoed, answer);
}

W3Result PostOrderFile(const PMString& url, const IDFile& file, bool cart, PMString& answer) {
    return Post(url, {{"Cart", cart ? "Y" : "N"}, {"requestFile", file}}, Reply::kEchoed, answer);
}

W3Result PostShortUrlRequest(const PMString& url, const PMString& userName, const PMString& goodId, const IDFile& file,
                             PMString& answer) {
    return Post(url, {{"userName", userName}, {"goodId", goodId}, {"requestFile1", file}}, Reply::kEchoed, answer);
}

W3Result PostJobPdf(const PMString& url, const PMString& jobId, const IDFile& pdf, PMString& answer) {
    return Post(url, {{"jobId", jobId}, {"type", "pdf"}, {"requestFile", pdf}}, Reply::kOptional, answer);
}

int32_t PostJson(const PMString& url, const PMString& json, PMString& answer) {
    const W3Result result = Post(url, {{"jsonTxt", json}}, Reply::kRequired, answer);
    if (result.status == W3RequestStatus::kTransferFailed) answer += "Connect failed!";
    if (result.status == W3RequestStatus::kEmptyReply) answer += "No response data!";

    if (result.httpCode == 0) return -1;
    return result.httpCode == kHttpOk ? 0 : result.httpCode;
}

W3Result DownloadFile(const PMString& url, const IDFile& file) {
    const Owned<CURL> transfer = NewTransfer();
    FileStream stream(file);
    if (!transfer) return {.reason = "no transfer can be started"};
    if (!stream.IsGood()) return {.reason = file.SystemPath() + " cannot be written"};

    const std::string address(CutUTF8(url.GetUTF8String(), kMaxDownloadUrlBytes));
    W3Result result = Perform(transfer.get(), address, [&](std::string_view bytes) {
        stream.Write(bytes);
        return stream.IsGood();
    });
    if (!result.IsCompleted()) return result;

    // Only now may the file be replaced.
    if (!result.HasGoodHttpCode())
        return {W3RequestStatus::kTransferFailed, result.httpCode, Format("HTTP %d", result.httpCode)};
    if (const Status closed = stream.Close(); !closed) {
        return {W3RequestStatus::kTransferFailed, result.httpCode, Describe(closed.GetError())};
    }
    return result;
}

}  // namespace corvane::CorvaneW3Client
