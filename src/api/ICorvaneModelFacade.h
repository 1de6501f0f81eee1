#pragma once

#include "api/ICorvaneLabelData.h"

namespace corvane {

/// The label facade, on the utilities boss. Reading fails with kFailure where there is no label data, and changing with
/// kCorvaneLabelCmdError. The order of the operations is fixed.
class ICorvaneModelFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICORVANEMODELFACADE;

    virtual ErrorCode GetLabelDataOfItem(const UIDRef& item, CorvaneLabelRecord& record) = 0;
    /// Fields in which the items differ come back empty, zero or kMixed; the size is the first item's.
    virtual ErrorCode GetLabelDataOfItems(const UIDList& items, CorvaneLabelRecord& record) = 0;
    /// Also shows or hides the label. Of several items, each keeps its size, and whatever the record leaves mixed.
    virtual ErrorCode SetLabelDataOfItems(const UIDList& items, const CorvaneLabelRecord& record) = 0;
    virtual ErrorCode SetLabelDataOfItem(const UIDRef& item, const CorvaneLabelRecord& record) = 0;
    virtual ErrorCode ReadLabelDataOfItem(const UIDRef& item, CorvaneLabelRecord& record) = 0;
    /// Stores the record without showing or hiding anything.
    virtual ErrorCode SetLabelDataOfItemOnly(const UIDRef& item, const CorvaneLabelRecord& record) = 0;

    /// Whether labels are drawn in print. The target holds the preference: the session's workspace.
    virtual ErrorCode GetLabelPrintFlag(IPMUnknown* target, bool& printLabels) = 0;
    virtual ErrorCode SetLabelPrintFlag(IPMUnknown* target, bool printLabels) = 0;
};

}  // namespace corvane
