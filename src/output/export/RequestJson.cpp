#include "output/export/RequestJson.h"

#include "foundation/Helpers.h"
#include "labels/data/LabelTags.h"
#include "labels/items/StoreMenu.h"
#include "output/export/JsonEscaping.h"

namespace corvane {
namespace {

using Pieces = std::vector<std::string>;

std::string Joined(const Pieces& pieces, const char* separator) {
    std::string text;
    for (const std::string& piece : pieces) text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

std::string Quoted(WideString value) {
    RemoveLineBreaks(value);
    return '"' + JsonEscaped(value) + '"';
}

std::string Member(const WideString& key, const WideString& value) {
    return Quoted(key) + ':' + Quoted(value);
}

// Templates and forms

std::string Outermost(const Pieces& members) {
    return "{\t" + Joined(members, ",\t") + '}';
}

std::string ObjectMember(const char* key, const Pieces& members) {
    return Quoted(key) + ":{" + Joined(members, ", ") + '}';
}

std::string ArrayMember(const char* key, const Pieces& elements, const char* separator = ", ") {
    return Quoted(key) + ":[" + Joined(elements, separator) + ']';
}

// Stores

std::string StoreMember(WideString key, WideString value) {
    RemoveTabChars(key);
    RemoveTabChars(value);
    return Member(key, value);
}

std::string StoreObject(const Pieces& members) {
    return '{' + Joined(members, ",") + '}';
}

std::string MenuMember(const StoreMenuMap::value_type& label) {
    return StoreMember(GetItemLabelTag(tag::kMenuProperty, label.first), label.second);
}

Pieces MenuItems(const StoreMenuIndex& menu, const UIDRef& group) {
    Pieces items;
    for (const auto& item : menu.ItemsOf(group)) {
        Pieces members{MenuMember(item)};
        for (const auto& detail : menu.ItemsOf(item.first)) members.push_back(MenuMember(detail));
        items.push_back(StoreObject(members));
    }
    return items;
}

}  // namespace

PMString BuildTemplateInfoJson(const TemplateSearchRequest& request) {
    Pieces size{Member("DocSize", request.DocSize)};
    if (!request.DocSize.empty()) {
        size.push_back(ArrayMember("Range", {Quoted(request.RangeStart), Quoted(request.RangeEnd)}));
    }
    const Pieces members{Member("TemplateName", request.TemplateName), Member("Type", request.Type),
                         Joined(size, ",\t")};
    return "{\t" + Joined(members, ", \t") + '}';
}

PMString BuildTemplateRegistrationJson(const TemplateRegRecord& record) {
    Pieces details{Quoted(record.Detail1)};
    for (const PMString& detail : {record.Detail2, record.Detail3, record.Detail4, record.Detail5}) {
        if (!detail.empty()) details.push_back(Quoted(detail));
    }
    return Outermost({
        Member("Code", record.Code),
        Member("HostKey", record.HostKey),
        Member("Name", record.Name),
        Member("Maker", record.Maker),
        Member("Type", record.Type),
        ObjectMember("UseApp", {Member("AppName", record.AppName), Member("AppVersion", record.AppVersion),
                                Member("UIMajorVersion", record.UIMajorVersion)}),
        Member("FileSize", record.FileSize),
        ObjectMember("Size", {Member("Width", record.Width), Member("Height", record.Height)}),
        ObjectMember("Bleed", {Member("Top", record.BleedTop), Member("Bottom", record.BleedBottom),
                               Member("Inside", record.BleedInside), Member("Outside", record.BleedOutside)}),
        ArrayMember("Detail", details),
    });
}

PMString BuildFormInfoJson(const FormInfoRecord& form, bool smallSize) {
    return Outermost({
        Member("dealerid", form.DealerId),
        Member("formtype", form.FormType),
        Member("company", form.Company),
        Member("name", form.Name),
        Member("hasSubInput", form.HasSubInput ? "true" : "false"),
        Member("smallSize", smallSize ? "true" : "false"),
    });
}

PMString BuildStoreInfoJson(const StoreInfo& store) {
    return StoreObject({
        StoreMember("saupja_no", store.BusinessLicenseNumber),
        StoreMember("store_nm", store.StoreName),
        StoreMember("tel", store.TelNumber),
        StoreMember("table_cnt", store.TableCount),
        StoreMember("address", store.Address),
        StoreMember("start_time", store.OpeningTime),
        StoreMember("end_time", store.ClosingTime),
    });
}

PMString BuildStoreMenuJson(const IDocument& document, const StoreInfo& store) {
    StoreMenuMap headings;
    CollectStoreMenuGroups(document, headings);
    const StoreMenuIndex menu(document);

    Pieces groups;
    for (const auto& heading : headings) {
        groups.push_back(
            StoreObject({MenuMember(heading), ArrayMember("menu_item", MenuItems(menu, heading.first), ",")}));
    }
    return StoreObject({StoreMember("saupja_no", store.BusinessLicenseNumber), ArrayMember("menu_list", groups, ",")});
}

}  // namespace corvane
