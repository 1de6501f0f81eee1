#pragma once

#include "api/Host.h"
#include "api/StringKeys.h"
#include "host/app/Feedback.h"

namespace corvane {

/// The progress bar of both merges, which is where the user can cancel them.
class MergeProgress {
public:
    explicit MergeProgress(int32_t steps) : bar_(kCorvaneDataMergeTitleKey, 0, steps) { bar_.SetTaskText(taskText_); }

    void Show(int32_t step) {
        bar_.SetPosition(step);
        bar_.SetTaskText(taskText_ + Decimal(step));
    }
    bool WasCancelled() const { return bar_.WasCancelled(); }

private:
    RangeProgressBar bar_;
    PMString taskText_ = Translated(kCorvaneDataMergeTaskingKey);
};

}  // namespace corvane
