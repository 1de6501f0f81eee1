#include "labels/data/ModelFacade.h"

#include <algorithm>

#include "host/core/ObjectModel.h"
#include "host/document/PageItem.h"
#include "labels/CorvaneCommand.h"

namespace corvane {
namespace {

template <class Field>
void MixIfDifferent(Field& merged, const Field& other, const Field& mixed = {}) {
    if (merged != other) merged = mixed;
}

void MixIn(CorvaneLabelRecord& merged, const CorvaneLabelRecord& other) {
    MixIfDifferent(merged.name, other.name);
    MixIfDifferent(merged.visible, other.visible);
    MixIfDifferent(merged.color, other.color);
    MixIfDifferent(merged.position, other.position, CorvaneLabelPosition::kMixed);
    MixIfDifferent(merged.value, other.value);
    MixIfDifferent(merged.secondColor, other.secondColor);
}

ErrorCode MergeRecords(std::span<const UIDRef> items, CorvaneLabelRecord& merged) {
    const auto first = Query<ICorvaneLabelData>(items.empty() ? UIDRef::gNull : items.front());
    if (!first) return kFailure;

    merged = first->GetLabelRecord();
    for (const UIDRef& item : items.subspan(1)) {
        const auto data = Query<ICorvaneLabelData>(item);
        if (!data) break;
        MixIn(merged, data->GetLabelRecord());
    }
    return kSuccess;
}

ErrorCode StoreRecord(const UIDList& items, const CorvaneLabelRecord& record) {
    // The command passes over items without label data, but a reference into a closed document is the caller's error.
    if (!std::ranges::all_of(items, &UIDRef::GetDataBase)) return kCorvaneLabelCmdError;
    const auto fill = [&](ICorvaneLabelData& data) { data.SetLabelRecord(record); };
    return RunCommand<ICorvaneLabelData>(kCorvaneLabelCmdBoss, items, fill) == kSuccess ? kSuccess
                                                                                        : kCorvaneLabelCmdError;
}

ErrorCode StoreAndShowRecord(const UIDList& items, const CorvaneLabelRecord& record) {
    if (const ErrorCode error = StoreRecord(items, record)) return error;
    const auto showOrHide = record.visible ? &PageItem::AddAdornment : &PageItem::RemoveAdornment;
    for (const UIDRef& item : items) {
        if (auto* pageItem = item.Find<PageItem>()) (pageItem->*showOrHide)(kCorvaneLabelAdornmentBoss);
    }
    return kSuccess;
}

}  // namespace

ICorvaneModelFacade& LabelFacade() {
    return *UtilsBoss::QueryUtils<ICorvaneModelFacade>();
}

ErrorCode CorvaneModelFacade::GetLabelDataOfItem(const UIDRef& item, CorvaneLabelRecord& record) {
    return Guarded(__func__, kFailure, [&] { return MergeRecords({&item, 1}, record); });
}

ErrorCode CorvaneModelFacade::GetLabelDataOfItems(const UIDList& items, CorvaneLabelRecord& record) {
    return Guarded(__func__, kFailure, [&] { return MergeRecords(items, record); });
}

ErrorCode CorvaneModelFacade::SetLabelDataOfItems(const UIDList& items, const CorvaneLabelRecord& record) {
    return Guarded(__func__, kCorvaneLabelCmdError, [&] { return StoreAndShowRecord(items, record); });
}

ErrorCode CorvaneModelFacade::SetLabelDataOfItem(const UIDRef& item, const CorvaneLabelRecord& record) {
    return Guarded(__func__, kCorvaneLabelCmdError, [&] { return StoreAndShowRecord({item}, record); });
}

ErrorCode CorvaneModelFacade::ReadLabelDataOfItem(const UIDRef& item, CorvaneLabelRecord& record) {
    return GetLabelDataOfItem(item, record);
}

ErrorCode CorvaneModelFacade::SetLabelDataOfItemOnly(const UIDRef& item, const CorvaneLabelRecord& record) {
    return Guarded(__func__, kCorvaneLabelCmdError, [&] { return StoreRecord({item}, record); });
}

ErrorCode CorvaneModelFacade::GetLabelPrintFlag(IPMUnknown* target, bool& printLabels) {
    return Guarded(__func__, kFailure, [&] {
        const auto preference = Query<IBoolData>(target, IID_ICORVANELABELPRINTPREFS);
        if (preference) printLabels = preference->Get();
        return preference ? kSuccess : kFailure;
    });
}

ErrorCode CorvaneModelFacade::SetLabelPrintFlag(IPMUnknown* target, bool printLabels) {
    return Guarded(__func__, kFailure, [&] {
        if (!Query<IBoolData>(target, IID_ICORVANELABELPRINTPREFS)) return kFailure;
        const auto fill = [&](IBoolData& data) { data.Set(printLabels); };
        return RunCommand<IBoolData>(kCorvaneLabelPrintPrefsCmdBoss, {GetUIDRef(target)}, fill,
                                     IID_ICORVANELABELPRINTPREFS);
    });
}

}  // namespace corvane
