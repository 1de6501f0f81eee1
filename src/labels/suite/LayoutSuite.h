#pragma once

#include "labels/suite/ModelSuite.h"

namespace corvane {

/// The suite for selected page items.
class CorvaneModelSuiteLayoutCSB final : public CorvaneModelSuiteCSB {
public:
    using CorvaneModelSuiteCSB::CorvaneModelSuiteCSB;

    bool GetSelectedLabelName(PMString& name, PMString& other) override;
    bool CreateGroupLabel(CorvaneGroupLabelInfo& info) override;
    bool RemoveSelectedLabel() override;
    bool CreateLabel(CorvaneUserLabelInfo& info, UIDRef& labelled) override;
    bool GetSelectedLabelInfo(CorvaneUserLabelInfo& info) override;
    int32_t CountSelectedItems() override;
    bool GetSelectedItem(UIDRef& item) override;
    bool GetSelectedItemAndKind(UIDRef& item, int32_t& kind) override;
    bool HasSelection() override;
    void GetSelectionLabelNames(K2Vector<WideString>& names) override;
    bool IsSelectionOffPage() const override;
    bool TestSelectionFrame() const override { return false; }
    int32_t CountSelectionTextLabels() const override;
    int32_t CountSelectionParagraphRuns() const override;
    int32_t CountSelectionCharacterRuns() const override;
    bool AutoScaleSelection(int32_t mode) const override;

private:
    static UIDList GetSelectedItems();
};

}  // namespace corvane
