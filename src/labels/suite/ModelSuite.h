/*
 * Holds both sides of one interface: the front that forwards a call to the selection, and the base
 * from which concrete suites inherit their default answers. A concrete suite overrides the
 * operations that its kind of selection supports and leaves the rest. The defaults steer the walk
 * in the front, where true ends the search and 0 passes the question on to the next suite.
 */
#pragma once

#include "api/ICorvaneModelSuite.h"
#include "host/document/Story.h"

namespace corvane {

/// The suite that callers reach. It asks the concrete suites of the selection, from the last to the first, until one
/// answers something other than false or 0.
class CorvaneModelSuiteASB final : public CPMUnknown<ICorvaneModelSuite> {
public:
    using CPMUnknown::CPMUnknown;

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
    bool TestSelectionFrame() const override;
    int32_t IsSelectionInLabelledFrame() const override;
    int32_t CountSelectionTextLabels() const override;
    int32_t CountSelectionParagraphRuns() const override;
    int32_t CountSelectionCharacterRuns() const override;
    bool AutoScaleSelection(int32_t mode) const override;
};

/// The base of the concrete suites, with the answers for a selection that an operation does not concern.
class CorvaneModelSuiteCSB : public CPMUnknown<ICorvaneModelSuite> {
public:
    using CPMUnknown::CPMUnknown;

    // The arguments stay untouched, so true from a default does not mean that they were filled:
    // the caller finds in them what it put there.
    bool GetSelectedLabelName(PMString&, PMString&) override { return true; }
    bool CreateGroupLabel(CorvaneGroupLabelInfo&) override { return true; }
    bool RemoveSelectedLabel() override { return true; }
    bool CreateLabel(CorvaneUserLabelInfo&, UIDRef&) override { return true; }
    bool GetSelectedLabelInfo(CorvaneUserLabelInfo&) override { return true; }
    // With 0 the walk goes on: if the last suite inherits this and the one before it counts 4, the
    // caller gets 4.
    int32_t CountSelectedItems() override { return 0; }
    bool GetSelectedItem(UIDRef&) override { return true; }
    bool GetSelectedItemAndKind(UIDRef&, int32_t&) override { return true; }
    bool HasSelection() override { return true; }
    void GetSelectionLabelNames(K2Vector<WideString>&) override {}
    bool IsSelectionOffPage() const override { return true; }
    bool TestSelectionFrame() const override { return true; }
    // Answers with a number although it is a yes or no question, so this default leaves the
    // decision to the remaining suites, where true would settle it.
    int32_t IsSelectionInLabelledFrame() const override { return 0; }
    int32_t CountSelectionTextLabels() const override { return 0; }
    int32_t CountSelectionParagraphRuns() const override { return 0; }
    int32_t CountSelectionCharacterRuns() const override { return 0; }
    // A suite that inherits this reports success without scaling, and the suites after it in the
    // walk are not asked.
    bool AutoScaleSelection(int32_t) const override { return true; }

protected:
    // Knows nothing of the selection: the caller decides which range is meant, and what an
    // insertion point stands for.
    static void AutoScale(const TextRange& range, int32_t mode, PMReal minValue);
};

// Overrides nothing, so it gives the base's answers throughout: true, 0 and no names.
class CorvaneModelSuiteDefaultsCSB final : public CorvaneModelSuiteCSB {
public:
    using CorvaneModelSuiteCSB::CorvaneModelSuiteCSB;
};

}  // namespace corvane
