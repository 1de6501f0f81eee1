/*
 * Turns each call on the selection into a walk over its concrete suites, which are fetched anew
 * for each call, so nothing is cached when the selection changes. Methods with an answer go
 * through Dispatch; GetSelectionLabelNames has none and runs a loop of its own. AutoScale stands
 * apart from the walk: it is the helper with which a concrete suite picks the fitting for a range
 * of text.
 */
#include "labels/suite/ModelSuite.h"

#include "foundation/Guard.h"
#include "host/app/Session.h"
#include "labels/text/TextFitting.h"

namespace corvane {
namespace {

using Suite = ICorvaneModelSuite;

std::vector<InterfacePtr<Suite>> ConcreteSuitesLastFirst() {
    auto suites = GetExecutionContextSession().GetSelection().ConcreteSuites<Suite>();
    std::reverse(suites.begin(), suites.end());
    return suites;
}

// The arguments reach each suite as the same references, so what one suite writes before it
// answers false is still there for the next. Numbers are not added up: if the suites answer 0, 3
// and 2 in the order of the walk, the result is 3 and the third is not asked. The name comes from
// the caller because __func__ in here would give Dispatch.
template <class Operation, class... Arguments>
auto Dispatch(const char* name, Operation operation, Arguments&... arguments) {
    using Answer = std::invoke_result_t<Operation, Suite&, Arguments&...>;
    return Guarded(name, Answer{}, [&] {
        for (const auto& suite : ConcreteSuitesLastFirst()) {
            if (const Answer answer = std::invoke(operation, *suite, arguments...)) return answer;
        }
        // Reached without any suite as well as after each has answered false or 0, so a caller
        // cannot tell these cases apart.
        return Answer{};
    });
}

}  // namespace

bool CorvaneModelSuiteASB::GetSelectedLabelName(PMString& name, PMString& other) {
    return Dispatch(__func__, &Suite::GetSelectedLabelName, name, other);
}

bool CorvaneModelSuiteASB::CreateGroupLabel(CorvaneGroupLabelInfo& info) {
    return Dispatch(__func__, &Suite::CreateGroupLabel, info);
}

bool CorvaneModelSuiteASB::RemoveSelectedLabel() {
    return Dispatch(__func__, &Suite::RemoveSelectedLabel);
}

bool CorvaneModelSuiteASB::CreateLabel(CorvaneUserLabelInfo& info, UIDRef& labelled) {
    return Dispatch(__func__, &Suite::CreateLabel, info, labelled);
}

bool CorvaneModelSuiteASB::GetSelectedLabelInfo(CorvaneUserLabelInfo& info) {
    return Dispatch(__func__, &Suite::GetSelectedLabelInfo, info);
}

int32_t CorvaneModelSuiteASB::CountSelectedItems() {
    return Dispatch(__func__, &Suite::CountSelectedItems);
}

bool CorvaneModelSuiteASB::GetSelectedItem(UIDRef& item) {
    return Dispatch(__func__, &Suite::GetSelectedItem, item);
}

bool CorvaneModelSuiteASB::GetSelectedItemAndKind(UIDRef& item, int32_t& kind) {
    return Dispatch(__func__, &Suite::GetSelectedItemAndKind, item, kind);
}

bool CorvaneModelSuiteASB::HasSelection() {
    return Dispatch(__func__, &Suite::HasSelection);
}

// No answer can end this walk, so each suite gets the same list in turn and has to add to it;
// clearing it would lose the names from the suites before.
void CorvaneModelSuiteASB::GetSelectionLabelNames(K2Vector<WideString>& names) {
    Guarded(__func__, [&] {
        for (const auto& suite : ConcreteSuitesLastFirst()) suite->GetSelectionLabelNames(names);
    });
}

bool CorvaneModelSuiteASB::IsSelectionOffPage() const {
    return Dispatch(__func__, &Suite::IsSelectionOffPage);
}

bool CorvaneModelSuiteASB::TestSelectionFrame() const {
    return Dispatch(__func__, &Suite::TestSelectionFrame);
}

int32_t CorvaneModelSuiteASB::IsSelectionInLabelledFrame() const {
    return Dispatch(__func__, &Suite::IsSelectionInLabelledFrame);
}

int32_t CorvaneModelSuiteASB::CountSelectionTextLabels() const {
    return Dispatch(__func__, &Suite::CountSelectionTextLabels);
}

int32_t CorvaneModelSuiteASB::CountSelectionParagraphRuns() const {
    return Dispatch(__func__, &Suite::CountSelectionParagraphRuns);
}

int32_t CorvaneModelSuiteASB::CountSelectionCharacterRuns() const {
    return Dispatch(__func__, &Suite::CountSelectionCharacterRuns);
}

bool CorvaneModelSuiteASB::AutoScaleSelection(int32_t mode) const {
    return Dispatch(__func__, &Suite::AutoScaleSelection, mode);
}

// A mode other than these two leaves the text as it is, and nothing tells the caller.
void CorvaneModelSuiteCSB::AutoScale(const TextRange& range, int32_t mode, PMReal minValue) {
    if (mode == kShrinkOnly) ShrinkTextToFrame(range, {.minValue = minValue});
    if (mode == kShrinkOrGrow) FitTextToFrameBothWays(range, {.minValue = minValue});
}

}  // namespace corvane
