#pragma once

#include <chrono>

#include "api/Host.h"

namespace corvane {

enum class W3RequestStatus : int32_t {
    kNotStarted = -1,
    kCompleted = 0,
    kTransferFailed = 1,
    /// Completed without a byte of reply, for the requests that need one.
    kEmptyReply = 2,
};

struct W3Result {
    W3RequestStatus status = W3RequestStatus::kNotStarted;
    /// 0 when no answer came.
    int32_t httpCode = 0;
    /// Why the transfer failed or did not start, for the log.
    std::string reason;

    /// A completed request may still have been refused, with 404 or 500.
    bool IsCompleted() const { return status == W3RequestStatus::kCompleted; }
    bool HasGoodHttpCode() const { return httpCode / 100 == 2; }
    /// Completed with HTTP 2xx. Nothing else may count as delivered.
    bool IsAccepted() const { return IsCompleted() && HasGoodHttpCode(); }
};

/// The requests to the print service. Each blocks until it ends, and follows no redirection. A transfer that stalls or
/// takes too long fails, and so does one that is under way when the host is asked to stop. A post sends a multipart
/// form and, once the transfer has completed, appends the start of the reply to `answer`, whatever its HTTP code.
namespace CorvaneW3Client {

/// How long a transfer may take, however fast it moves: limits::kMaxTransferSeconds, unless a test shortens it.
std::chrono::seconds& LongestTransfer();

// These need a reply.
W3Result PostHostKeyPassword(const PMString& url, const PMString& hostKey, const PMString& password, PMString& answer);
W3Result PostCodeHostKeyIdx(const PMString& url, const PMString& gcode, const PMString& hostKey, const PMString& idx,
                            PMString& answer);
W3Result PostCodeHostKeySearch(const PMString& url, const PMString& gcode, const PMString& hostKey,
                               const PMString& search, PMString& answer);
W3Result PostTemplateRegistration(const PMString& url, const PMString& gcode, const PMString& hostKey,
                                  const PMString& templateInfo, const IDFile& realFile, const IDFile& thumbnailFile,
                                  const IDFile& previewFile, PMString& answer);
W3Result PostSubmitOnly(const PMString& url, PMString& answer);

// These echo the reply to standard output.
W3Result PostSubmitOnlyPrint(const PMString& url, PMString& answer);
W3Result PostField(const PMString& url, const PMString& fieldName, const PMString& fieldValue, PMString& answer);
W3Result PostOrderFile(const PMString& url, const IDFile& file, bool cart, PMString& answer);
W3Result PostShortUrlRequest(const PMString& url, const PMString& userName, const PMString& goodId, const IDFile& file,
                             PMString& answer);

/// Needs no reply and echoes none.
W3Result PostJobPdf(const PMString& url, const PMString& jobId, const IDFile& pdf, PMString& answer);

/// Returns 0 for HTTP 200, any other HTTP code itself, and -1 without one. Where a failed transfer or an empty reply
/// leaves nothing to show the user, `answer` gets words that say so.
int32_t PostJson(const PMString& url, const PMString& json, PMString& answer);
inline constexpr auto& PostMenuJson = PostJson;

/// Fetches an http or https address, cut to 255 bytes. An answer outside HTTP 2xx is a failed transfer, and after any
/// failure the file is as it was.
W3Result DownloadFile(const PMString& url, const IDFile& file);
inline constexpr auto& DownloadFile2 = DownloadFile;

}  // namespace CorvaneW3Client
}  // namespace corvane
