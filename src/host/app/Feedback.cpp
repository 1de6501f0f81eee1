/*
 * Translates texts and hands them to the current environment, which does the showing. A progress
 * bar keeps its whole state in one record and sends all of it at each change.
 */
#include "host/app/Feedback.h"

#include <utility>

namespace host {

void CAlert::ModalAlert(const PMString& message) {
    CurrentEnvironment().alert(Translated(message).GetUTF8String());
}

RangeProgressBar::RangeProgressBar(const PMString& title, int32_t minimum, int32_t maximum)
    : progress_{
          .title = Translated(title).GetUTF8String(), .position = minimum, .minimum = minimum, .maximum = maximum} {
    Show();
}

void RangeProgressBar::SetTaskText(const PMString& text) {
    progress_.task = Translated(text).GetUTF8String();
    Show();
}

void RangeProgressBar::SetPosition(int32_t position) {
    progress_.position = position;
    Show();
}

void RangeProgressBar::Abort() {
    // The exchange sends the closing report once, so the destructor is silent after an early
    // Abort.
    if (!std::exchange(progress_.closed, true)) CurrentEnvironment().progress(progress_);
}

void RangeProgressBar::Show() {
    // A cancel sticks: later replies do not clear it.
    if (!progress_.closed && CurrentEnvironment().progress(progress_) == ProgressReply::kCancel) cancelled_ = true;
}

}  // namespace host
