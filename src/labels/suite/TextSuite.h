#pragma once

#include "labels/suite/ModelSuite.h"

namespace corvane {

/// The suite for selected text or an insertion point. The host offers it only while there is one.
class CorvaneModelSuiteTextCSB final : public CorvaneModelSuiteCSB {
public:
    using CorvaneModelSuiteCSB::CorvaneModelSuiteCSB;

    bool CreateLabel(CorvaneUserLabelInfo& info, UIDRef& labelled) override;
    bool TestSelectionFrame() const override;
    int32_t IsSelectionInLabelledFrame() const override;
    int32_t CountSelectionTextLabels() const override;
    int32_t CountSelectionCharacterRuns() const override;
    bool AutoScaleSelection(int32_t mode) const override;
};

}  // namespace corvane
