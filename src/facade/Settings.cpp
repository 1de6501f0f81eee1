#include "facade/Settings.h"

#include "api/StringKeys.h"
#include "foundation/Global.h"

namespace corvane {

ErrorCode GetTagPoolFile(IDFile& file) {
    file = Global::Instance().GetTagPoolFile();
    return kSuccess;
}

ErrorCode GetCalendarTagPoolFile(IDFile& file) {
    file = Global::Instance().GetCalendarTagPoolFile();
    return kSuccess;
}

ErrorCode GetUrlPrefixAndSuffix(PMString& prefix, PMString& suffix) {
    prefix += Global::Instance().GetUrlPrefix();
    suffix += Global::Instance().GetUrlSuffix();
    return kSuccess;
}

ErrorCode GetTagPool(TagPool& pool) {
    pool.merge(Global::Instance().GetTagPool());
    return kSuccess;
}

ErrorCode CheckLoggedIn() {
    if (Global::Instance().loggedIn) return kSuccess;
    CAlert::ModalAlert(kCorvaneServerLoginOKKey);
    return kFailure;
}

ErrorCode SetIdleTasksPaused(bool paused) {
    Global::Instance().pollingPaused = paused;
    return kSuccess;
}

}  // namespace corvane
