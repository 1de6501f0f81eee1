#include "labels/data/ErrorStrings.h"

#include "api/CorvaneID.h"
#include "api/StringKeys.h"

namespace corvane {
namespace {

const char* KeyOf(ErrorCode code) {
    switch (code) {
        case kCorvaneCSVReadError: return kCorvaneCSVReadErrorKey;
        case kCorvaneScriptError: return kCorvaneScriptErrorKey;
        case kCorvaneLabelCmdError: return kCorvaneLabelCmdErrorKey;
        default: return nullptr;
    }
}

}  // namespace

bool CorvaneLabelErrorStringService::HasUserErrorString(ErrorCode code) const {
    return KeyOf(code) != nullptr;
}

PMString CorvaneLabelErrorStringService::GetUserErrorString(ErrorCode code) const {
    const char* key = KeyOf(code);
    return key ? Translated(key) : PMString();
}

}  // namespace corvane
