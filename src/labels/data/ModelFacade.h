#pragma once

#include "api/ICorvaneModelFacade.h"

namespace corvane {

/// The facade on the utilities boss.
ICorvaneModelFacade& LabelFacade();

class CorvaneModelFacade final : public CPMUnknown<ICorvaneModelFacade> {
public:
    using CPMUnknown::CPMUnknown;

    ErrorCode GetLabelDataOfItem(const UIDRef& item, CorvaneLabelRecord& record) override;
    ErrorCode GetLabelDataOfItems(const UIDList& items, CorvaneLabelRecord& record) override;
    ErrorCode SetLabelDataOfItems(const UIDList& items, const CorvaneLabelRecord& record) override;
    ErrorCode SetLabelDataOfItem(const UIDRef& item, const CorvaneLabelRecord& record) override;
    ErrorCode ReadLabelDataOfItem(const UIDRef& item, CorvaneLabelRecord& record) override;
    ErrorCode SetLabelDataOfItemOnly(const UIDRef& item, const CorvaneLabelRecord& record) override;
    ErrorCode GetLabelPrintFlag(IPMUnknown* target, bool& printLabels) override;
    ErrorCode SetLabelPrintFlag(IPMUnknown* target, bool printLabels) override;
};

}  // namespace corvane
