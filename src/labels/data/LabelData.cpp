#include "labels/data/LabelData.h"

#include "api/StringKeys.h"

namespace corvane {
namespace {

/// Where the change is mixed, the item keeps what it has.
CorvaneLabelRecord Merged(CorvaneLabelRecord own, const CorvaneLabelRecord& change) {
    if (!change.name.empty()) own.name = change.name;
    if (change.color != kInvalidUID) own.color = change.color;
    if (change.position != CorvaneLabelPosition::kMixed) own.position = change.position;
    if (change.secondColor != kInvalidUID) own.secondColor = change.secondColor;
    own.visible = change.visible;
    own.value = change.value;
    return own;
}

}  // namespace

const CorvaneLabelRecord* FindLabelRecord(const UIDRef& item) {
    const auto data = Query<ICorvaneLabelData>(item);
    return data ? &data->GetLabelRecord() : nullptr;
}

PMString GetLabelRecordName(const UIDRef& item) {
    const CorvaneLabelRecord* record = FindLabelRecord(item);
    return record ? record->name : WideString();
}

bool IsLabelled(const UIDRef& item) {
    const CorvaneLabelRecord* record = FindLabelRecord(item);
    return record && !record->name.empty();
}

void CorvaneLabelData::SetLabelRecord(const CorvaneLabelRecord& record) {
    PreDirty(this);
    record_ = host::Immutable(record);
}

void CorvaneLabelData::ReadWrite(IPMStream& stream) {
    CorvaneLabelRecord record = *record_;
    auto position = static_cast<int32_t>(record.position);
    stream.XferString(record.name);
    stream.XferInt32(record.size);
    stream.XferBool(record.visible);
    stream.XferUID(record.color);
    stream.XferInt32(position);
    stream.XferInt32(record.value);
    stream.XferUID(record.secondColor);
    record.position = CorvaneLabelPosition{position};
    if (stream.IsReading()) record_ = host::Immutable(std::move(record));
}

ErrorCode CorvaneLabelCmd::Apply() {
    const UIDList& items = GetItemList();
    const CorvaneLabelRecord change = Query<ICorvaneLabelData>(this)->GetLabelRecord();
    for (const UIDRef& item : items) {
        if (const auto data = Query<ICorvaneLabelData>(item)) {
            data->SetLabelRecord(items.size() == 1 ? change : Merged(data->GetLabelRecord(), change));
        }
    }
    return items.empty() ? kFailure : kSuccess;
}

void CorvaneLabelCmd::DoNotify() {
    if (IDataBase* database = GetItemList().front().GetDataBase()) database->Subject().Notify(Change::kItemsChanged);
}

PMString CorvaneLabelCmd::CreateName() const {
    return kCorvaneLabelCmdStringKey;
}

}  // namespace corvane
