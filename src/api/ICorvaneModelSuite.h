#pragma once

#include "api/ICorvaneLabelData.h"

namespace corvane {

// The order of the records' members is fixed. The reserved ones are the user interface's own.

struct CorvaneUserLabelInfo {
    PMString name;
    PMString tag;
    PMString db;
    int32_t reserved1 = 0;
    CorvaneLabelPosition position = CorvaneLabelPosition::kTop;
    UID color = kInvalidUID;
    UID secondColor = kInvalidUID;
    int32_t size = 5;
    int32_t reserved2 = 0;
    /// Going in, 1 or more means yes. Coming out it is 1 for text of several lines, 0 for one, and -1 for no text.
    int32_t multiline = 0;
    /// 1 or more means yes.
    int32_t csvUsage = 0;
};

struct CorvaneGroupLabelInfo {
    PMString name;
    PMString reserved;
    CorvaneLabelPosition position = CorvaneLabelPosition::kTop;
    int32_t size = 5;
    bool visible = false;
};

/// Labels in whatever is selected, page items or text. An operation that makes no sense for the kind of selection
/// changes nothing, and mostly answers true, or 0 for a count. The order of the operations is fixed.
class ICorvaneModelSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICORVANEMODELSUITE;

    /// Appends the name of the one selected label. `other` is not used.
    virtual bool GetSelectedLabelName(PMString& name, PMString& other) = 0;
    /// Labels the selected group, or groups the selected items first.
    virtual bool CreateGroupLabel(CorvaneGroupLabelInfo& info) = 0;
    /// A text label dissolves into the text around it. Of a group, the members lose their labels.
    virtual bool RemoveSelectedLabel() = 0;
    /// Labels the selected items, or turns selected text within one line into a text label. `labelled` is the last.
    virtual bool CreateLabel(CorvaneUserLabelInfo& info, UIDRef& labelled) = 0;
    /// Describes the first selected item, but for `tag` and `db`.
    virtual bool GetSelectedLabelInfo(CorvaneUserLabelInfo& info) = 0;
    virtual int32_t CountSelectedItems() = 0;
    /// The item is null when several are selected. `kind` is then -1; else 1 for a group and 0 for any other.
    virtual bool GetSelectedItem(UIDRef& item) = 0;
    virtual bool GetSelectedItemAndKind(UIDRef& item, int32_t& kind) = 0;
    virtual bool HasSelection() = 0;
    /// Appends the names of the selected labels, then "name : text" for each text label within the selected items.
    virtual void GetSelectionLabelNames(K2Vector<WideString>& names) = 0;
    /// Whether the first selected item lies on the pasteboard.
    virtual bool IsSelectionOffPage() const = 0;
    /// Whether some text is selected, and not within an inline frame.
    virtual bool TestSelectionFrame() const = 0;
    virtual int32_t IsSelectionInLabelledFrame() const = 0;
    virtual int32_t CountSelectionTextLabels() const = 0;
    virtual int32_t CountSelectionParagraphRuns() const = 0;
    virtual int32_t CountSelectionCharacterRuns() const = 0;
    /// Fits text to its frame by its horizontal scale. Any mode but these two fits nothing.
    virtual bool AutoScaleSelection(int32_t mode) const = 0;

    static constexpr int32_t kShrinkOnly = 0;
    static constexpr int32_t kShrinkOrGrow = 1;
};

}  // namespace corvane
