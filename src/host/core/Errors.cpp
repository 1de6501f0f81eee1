#include "host/core/Errors.h"

#include <stdexcept>

#include "host/core/Environment.h"

namespace host {
namespace {

ErrorCode globalErrorCode = kSuccess;

}  // namespace

void FailAssertion(const char* file, int line) {
    throw std::logic_error("assertion failed at " + std::string(file) + ":" + std::to_string(line));
}

ErrorCode ErrorUtils::PMGetGlobalErrorCode() {
    return globalErrorCode;
}

void ErrorUtils::PMSetGlobalErrorCode(ErrorCode code) {
    globalErrorCode = code;
}

ErrorCode ErrorUtils::Report(const Error& error) {
    Warn(error.message);
    PMSetGlobalErrorCode(kFailure);
    return kFailure;
}

ErrorCode ErrorUtils::Report(const Status& status) {
    return status ? kSuccess : Report(status.GetError());
}

}  // namespace host
