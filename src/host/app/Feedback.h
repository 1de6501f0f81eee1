#pragma once

#include "host/core/Environment.h"
#include "host/core/Strings.h"

namespace host {

/// How much user interface an operation may show.
enum UIFlags : int32_t { kSuppressUI, kMinimalUI, kFullUI };

namespace CAlert {

/// Shows the message, or the translation of a key. Nobody is there to press "OK", so it returns at once.
void ModalAlert(const PMString& message);

}  // namespace CAlert

/// Shows the progress of a long operation for as long as it lives. Its texts may be string keys.
class RangeProgressBar {
public:
    RangeProgressBar(const PMString& title, int32_t minimum, int32_t maximum);
    RangeProgressBar(const RangeProgressBar&) = delete;
    RangeProgressBar& operator=(const RangeProgressBar&) = delete;
    ~RangeProgressBar() { Abort(); }

    void SetTaskText(const PMString& text);
    void SetPosition(int32_t position);
    /// Whether the user has asked to stop. It is for the operation to heed that or not.
    bool WasCancelled() const { return cancelled_; }
    /// Closes the bar early.
    void Abort();

private:
    void Show();

    Progress progress_;
    bool cancelled_ = false;
};

}  // namespace host
