#include "labels/data/LabelTags.h"

#include "foundation/Helpers.h"
#include "host/document/TaggedObject.h"

namespace corvane {

PMString GetItemLabelTag(std::string_view key, const UIDRef& item) {
    const auto* tagged = item.Find<TaggedObject>();
    return tagged ? tagged->GetTag(key) : PMString();
}

void SetItemLabelTag(std::string_view key, const UIDRef& item, const PMString& value) {
    auto* tagged = item.Find<TaggedObject>();
    if (tagged && tagged->GetTag(key) != value) tagged->SetTag(key, value);
}

bool GetItemLabelFlag(std::string_view key, const UIDRef& item) {
    const auto* tagged = item.Find<TaggedObject>();
    if (!tagged) return false;
    const PMString& value = tagged->GetTag(key);
    return value.empty() ? key == tag::kCSVUsage : value.Contains(u"true") || value.Contains(u"kTrue");
}

void SetItemLabelFlag(std::string_view key, const UIDRef& item, bool on) {
    if (GetItemLabelFlag(key, item) != on) SetItemLabelTag(key, item, on ? "true" : "false");
}

bool IsCalendarLabel(const UIDRef& item) {
    return GetItemLabelTag(tag::kCalendarLabel, item).Contains(u"true");
}

bool IsQRCodeLabel(const UIDRef& item) {
    return GetLabelType(item).Contains(u"qrcode");
}

void StampOrgSelfUID(const UIDRef& item) {
    SetLabelOrgSelfUID(item, Decimal(UIDToNumber(item.GetUID())));
}

}  // namespace corvane
