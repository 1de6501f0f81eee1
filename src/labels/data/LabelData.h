#pragma once

#include "api/ICorvaneLabelData.h"
#include "host/core/Immutable.h"
#include "labels/CorvaneCommand.h"

namespace corvane {

/// The item's label record, or null for an item that takes none. A record with a name is stored with the item and
/// lives as long as it; an empty one that a query made is given back at the end of the step.
const CorvaneLabelRecord* FindLabelRecord(const UIDRef& item);
/// The name in the item's label record, which may differ from its name tag. Empty for an item that is no label.
PMString GetLabelRecordName(const UIDRef& item);
bool IsLabelled(const UIDRef& item);

class CorvaneLabelData final : public CPMUnknown<ICorvaneLabelData> {
public:
    using CPMUnknown::CPMUnknown;

    void SetLabelRecord(const CorvaneLabelRecord& record) override;
    const CorvaneLabelRecord& GetLabelRecord() const override { return *record_; }
    void ReadWrite(IPMStream& stream);

private:
    /// The copies of an item share their original's.
    host::Immutable<CorvaneLabelRecord> record_;
};

/// Gives one item the command's record, or merges that into the records of several.
class CorvaneLabelCmd final : public CorvaneCommand {
public:
    using CorvaneCommand::CorvaneCommand;

    void DoNotify() override;
    PMString CreateName() const override;

private:
    ErrorCode Apply() override;
};

}  // namespace corvane
