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

PMString GetLabelRecordName(const UIDRef& item) {
    const auto data = Query<ICorvaneLabelData>(item);
    return data ? data->GetLabelRecord().name : WideString();
}

bool IsLabelled(const UIDRef& item) {
    const auto data = Query<ICorvaneLabelData>(item);
    return data && !data->GetLabelRecord().name.empty();
}

void CorvaneLabelData::SetLabelRecord(const CorvaneLabelRecord& record) {
    PreDirty(this);
    record_ = record;
}

void CorvaneLabelData::ReadWrite(IPMStream& stream) {
    auto position = static_cast<int32_t>(record_.position);
    stream.XferString(record_.name);
    stream.XferInt32(record_.size);
    stream.XferBool(record_.visible);
    stream.XferUID(record_.color);
    stream.XferInt32(position);
    stream.XferInt32(record_.value);
    stream.XferUID(record_.secondColor);
    record_.position = CorvaneLabelPosition{position};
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
