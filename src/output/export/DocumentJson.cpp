#include "output/export/DocumentJson.h"

#include <functional>
#include <span>

#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/items/ItemGeometry.h"
#include "labels/metadata/MetaDataMaps.h"
#include "labels/text/StyledText.h"
#include "output/export/JsonEscaping.h"
#include "output/export/TimedStep.h"

namespace corvane {
namespace {

constexpr int32_t kDecimals = 3;
constexpr size_t kPairsPerPostPress = 6;
/// By Alignment.
constexpr const char* kAlignmentNames[] = {"left", "center", "right", "justify"};

/// Members of an object or elements of an array, each without its first indentation and its last line end.
using Entries = std::vector<std::string>;
/// Takes the description piece by piece, so that one of many thousand pages is never held whole.
using Output = std::function<void(std::string)>;

// The layout. `depth` counts the tabs before the brackets.

std::string Block(char open, std::span<const std::string> entries, char close, size_t depth) {
    std::string text(1, open);
    for (const std::string& entry : entries) {
        text.append(&entry == entries.data() ? "\r\n" : ",\r\n").append(depth + 1, '\t').append(entry);
    }
    return std::move(text.append("\r\n").append(depth, '\t') += close);
}

std::string Object(std::span<const std::string> members, size_t depth) {
    return Block('{', members, '}', depth);
}

std::string ArrayMember(const std::string& key, const Entries& elements, size_t depth) {
    return '"' + key + "\":\r\n" + std::string(depth, '\t') + Block('[', elements, ']', depth);
}

std::string Member(const std::string& escapedKey, const WideString& value) {
    return '"' + escapedKey + "\":\"" + JsonEscaped(value) + '"';
}

std::string IdMember(const std::string& key, const UIDRef& object) {
    return '"' + key + "\":" + std::to_string(UIDToNumber(object.GetUID()));
}

std::string GeometryMember(const MillimetreBox& box) {
    const auto number = [](double value) { return Decimal(value, kDecimals); };
    return Member("Geometry", number(box.x) + "," + number(box.y) + "," + number(box.width) + "," + number(box.height));
}

// Pages and items

const char* YesOrNo(bool flag) {
    return flag ? "yes" : "no";
}

void AppendTextMembers(const UIDRef& item, Entries& members) {
    const StyledText text = GetFrameStyledText(item);
    members.push_back(Member("Value", text.text));
    members.push_back(Member("Font", text.font));
    members.push_back(Member("Font_Style", text.style));
    members.push_back(Member("Font_Color", text.ColorText()));
    members.push_back(Member("Multiline", YesOrNo(IsLabelMultiline(item))));
    members.push_back(Member("CSVUsage", YesOrNo(IsLabelCSVUsage(item))));
    members.push_back(Member("Font_Size", Decimal(text.size, kDecimals) + "pt"));
    members.push_back(Member("Lead", Decimal(text.leading, kDecimals) + "pt"));
    members.push_back(Member("Kerning", Decimal(text.kerning, PMString::kAllDigits)));
    members.push_back(Member("Text_HAlign", kAlignmentNames[static_cast<size_t>(text.hAlign)]));
}

Entries ItemMembers(const UIDRef& page, const UIDRef& item) {
    const ItemKind kind = ClassifyItem(item);
    if (!IsFrame(kind) || !IsLabelled(item)) return {};

    const bool isImage = kind == ItemKind::kGraphicFrame;
    const PMString label = GetLabelRecordName(item);
    const PMString tag = GetLabelTag(item);
    Entries members{
        IdMember(isImage ? "Rectangle_Self" : "TextFrame_Self", item),
        Member("Type", isImage ? "image" : "text"),
        GeometryMember(GetImageFrameGeometry(page, item).content),
        Member("tag", tag.empty() ? label : tag),
        Member("Label", label),
    };
    if (isImage) {
        members.push_back(Member("Value", GetPlacedFileName(item)));
    } else {
        AppendTextMembers(item, members);
    }
    return members;
}

void WritePages(const IDocument& document, const Output& write) {
    write("\t\"Pages\":\r\n\t[\r\n");
    for (const UIDRef& page : document.Pages()) {
        std::string text;
        AppendPageJson(page.Get<Page>(), text);
        write(std::move(text) + (page == document.Pages().back() ? "\r\n" : ",\r\n"));
    }
    write("\t]");
}

// Metadata

WideString ProductKey(WideString key) {
    const WideString prefix = "kDoc_";
    if (key.Contains(prefix)) key.Remove(0, prefix.Length());
    RemoveAllChar(key, U' ');
    return key;
}

WideString PostPressKey(WideString key) {
    const WideString infix = "_kPostPress_";
    if (key.Contains(infix)) key.Remove(0, key.IndexOf(infix) + infix.Length());
    return key;
}

/// The map's pairs under their short keys, as objects of up to `pairsPerObject`.
Entries MapObjects(const MetaDataMap& map, WideString (*shortKey)(WideString), size_t pairsPerObject) {
    Entries members;
    for (const auto& [key, value] : map) members.push_back(Member(JsonEscaped(shortKey(key)), value));

    Entries objects;
    for (std::span<const std::string> rest = members; !rest.empty();) {
        const size_t count = std::min(pairsPerObject, rest.size());
        objects.push_back(Object(rest.first(count), 2));
        rest = rest.subspan(count);
    }
    return objects;
}

void WriteName(const IDocument& document, const Output& write) {
    write("{\r\n\t" + Member("Document", document.Name()) + ",\r\n");
}

void WriteDescription(const IDocument& document, const Output& write) {
    WriteName(document, write);
    for (const auto& [key, value] : GetMetaDataMap<ICorvaneDocDataSourceData>(document)) {
        write('\t' + Member(JsonEscaped(key), value) + ",\r\n");
    }
    WritePages(document, write);

    const MetaDataMap& product = GetMetaDataMap<ICorvaneMetaDataSourceData>(document);
    const MetaDataMap& postPress = GetMetaDataMap<ICorvaneMetaDataPostPressSourceData>(document);
    write(",\r\n\t" + ArrayMember("ProductMetaData", MapObjects(product, ProductKey, product.size()), 1));
    write(",\r\n\t" + ArrayMember("PostPressMetaData", MapObjects(postPress, PostPressKey, kPairsPerPostPress), 1));
    write("\r\n}\r\n");
}

std::string WithoutLineEnds(std::string text) {
    std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\n'; });
    return text;
}

}  // namespace

void AppendPageJson(const Page& page, std::string& out) {
    LabelledItemMap labels;
    CollectLabelledItemsOnPage(page, labels);
    Entries items;
    for (const UIDRef& item : OrderItemsByTop(labels)) {
        if (!IsCalendarLabel(item)) items.push_back(Object(ItemMembers(page.GetUIDRef(), item), 4));
    }

    const std::string members[] = {
        IdMember("Page_Self", page.GetUIDRef()),
        GeometryMember(GetItemBoundsInUserUnits(page.GetUIDRef())),
        ArrayMember("Items", items, 3),
    };
    out += "\t\t" + Object(members, 2);
}

PMString BuildPagesJson(const IDocument& document) {
    std::string text;
    const Output write = [&](std::string piece) { text += WithoutLineEnds(std::move(piece)); };
    WriteName(document, write);
    WritePages(document, write);
    return text + '}';
}

ErrorCode WriteDocumentJsonFile(const IDocument& document, const IDFile& file, JsonLayout layout) {
    FileStream stream(file);
    WriteDescription(document, [&](std::string piece) {
        stream.Write(layout == JsonLayout::kCompact ? WithoutLineEnds(std::move(piece)) : std::move(piece));
    });
    WriteLineToStream(stream, {});
    return ErrorUtils::Report(stream.Close());
}

ErrorCode ExportJson(const IDocument& document, const IDFile& file, JsonLayout layout) {
    return TimedStep("ExportJson -> json export", [&] { return WriteDocumentJsonFile(document, file, layout); });
}

ErrorCode ExportCSVJson(const IDocument& document, const IDFile& file, JsonLayout layout) {
    return TimedStep("ExportCSVJson -> csv json export", [&] { return WriteDocumentJsonFile(document, file, layout); });
}

}  // namespace corvane
