#include "output/export/DocumentJson.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "host/core/Hash.h"
#include "host/core/NumberTexts.h"
#include "host/document/TaggedObject.h"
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
/// What the file's writer lets gather before it hands it on, so that a job of many thousand pages is never held whole.
constexpr size_t kFlushBytes = size_t{64} * 1024;

/// Builds the description in one buffer, every bracket, key and value appended in place. Every entry of an object or
/// an array starts a line of its own, one tab deeper than the brackets; the compact form only leaves out the line ends.
class JsonText {
public:
    using Sink = std::function<void(std::string_view)>;

    /// Without a sink the text gathers in Text(); with one, it is handed on in pieces.
    explicit JsonText(JsonLayout layout, Sink sink = {})
        : lineEnd_(layout == JsonLayout::kLines ? "\r\n" : ""), sink_(std::move(sink)) {}

    void Open(char bracket) {
        text_ += bracket;
        open_.push_back({});
    }
    void Close(char bracket) {
        open_.pop_back();
        LineStart();
        text_ += bracket;
    }
    /// Starts the next element of the open array.
    void Entry() {
        if (!std::exchange(open_.back().isEmpty, false)) text_ += ',';
        LineStart();
    }
    /// Starts the next member of the open object; the key is escaped already.
    void Key(std::string_view key) {
        Entry();
        text_ += '"';
        text_.append(key).append("\":");
    }
    /// A member whose array opens on a line of its own.
    void ArrayKey(std::string_view key) {
        Key(key);
        LineStart();
        Open('[');
    }

    void String(const WideString& value) { AppendJsonString(text_, value); }
    /// For the names that the description itself chooses, which need no escaping.
    void String(const char* plain) {
        text_ += '"';
        text_.append(plain) += '"';
    }
    void Member(std::string_view key, const WideString& value) {
        Key(key);
        String(value);
    }
    void Member(std::string_view key, const char* plain) {
        Key(key);
        String(plain);
    }
    void Id(std::string_view key, const UIDRef& object) {
        Key(key);
        std::array<char, 16> digits;
        text_.append(digits.data(), std::to_chars(digits.begin(), digits.end(), UIDToNumber(object.GetUID())).ptr);
    }
    /// "14.000pt" and the like: a number quoted, with its unit.
    void Quantity(std::string_view key, double number, int32_t digits, std::string_view unit) {
        Key(key);
        text_ += '"';
        AppendNumber(number, digits);
        text_.append(unit) += '"';
    }
    void Geometry(const MillimetreBox& box) {
        Key("Geometry");
        char separator = '"';
        for (const double number : {box.x, box.y, box.width, box.height}) {
            text_ += std::exchange(separator, ',');
            AppendNumber(number, kDecimals);
        }
        text_ += '"';
    }

    /// Where the text stands, so that a caller can keep what it writes from there.
    size_t Mark() const { return text_.size(); }
    std::string_view Since(size_t mark) const { return std::string_view(text_).substr(mark); }
    /// Writes again what was kept, which must have been written at the same depth, after an object's or array's first
    /// entry.
    void Repeat(std::string_view written) { text_.append(written); }

    void LineEnd() { text_ += lineEnd_; }
    /// Hands on what has gathered, when there is a sink and enough of it.
    void Flush(size_t atLeast = kFlushBytes) {
        if (!sink_ || text_.size() < atLeast) return;
        sink_(text_);
        text_.clear();
    }
    std::string& Text() { return text_; }

private:
    void AppendNumber(double number, int32_t digits) {
        decimals_.Append(text_, number, digits,
                         [digits](double value, std::string& text) { AppendDecimal(text, value, digits); });
    }

    void LineStart() {
        // Copied from a row of tabs, which is cheaper than filling them in one by one.
        static constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
        text_.append(lineEnd_);
        open_.size() <= kTabs.size() ? text_.append(kTabs.data(), open_.size()) : text_.append(open_.size(), '\t');
    }

    std::string text_;
    std::string_view lineEnd_;
    Sink sink_;
    /// A bracket that is open.
    struct Bracket {
        bool isEmpty = true;
    };
    std::vector<Bracket> open_;
    /// Page copies repeat their template's lengths.
    NumberTexts decimals_;
};

// Pages and items

const char* YesOrNo(bool flag) {
    return flag ? "yes" : "no";
}

/// The texts of the colours that a description has met. A document's texts have few colours, and a CMYK one takes a
/// colour conversion.
class ColorTexts {
public:
    const std::string& Of(const StyledText& text) {
        // A component that is not a number has no order, so such a colour is converted each time.
        if (std::ranges::any_of(text.color.components, [](double part) { return std::isnan(part); })) {
            return unordered_ = text.ColorText();
        }
        const auto [known, isNew] = texts_.try_emplace(text.color);
        if (isNew) known->second = text.ColorText();
        return known->second;
    }

private:
    std::map<Color, std::string> texts_;
    std::string unordered_;
};

/// What an entry of a label says besides its UID and its value, told by the parts that it is made of. A page copy
/// shares its items' parts with its template's items, so all copies of one label look alike; and as nothing changes a
/// document while it is described, parts that are the same objects say the same.
struct EntryLook {
    ItemKind kind = ItemKind::kOther;
    const CorvaneLabelRecord* record = nullptr;
    const Tag* tags = nullptr;
    const CharacterStyle* character = nullptr;
    const ParagraphStyle* paragraph = nullptr;
    /// The geometry's numbers, bit by bit.
    std::array<uint64_t, 4> box{};

    bool operator==(const EntryLook&) const = default;
};

/// The text of an entry before its value and after it, by the look of the label. A document of labels that all differ
/// starts afresh now and then, so that it is never held whole.
class EntryTexts {
public:
    struct Known {
        std::string head;
        std::string tail;
    };

    /// What was written for the look, and whether it was.
    std::pair<Known&, bool> For(const EntryLook& look) {
        if (known_.size() == kMostKept && !known_.contains(look)) known_.clear();
        const auto [known, isNew] = known_.try_emplace(look);
        return {known->second, !isNew};
    }

private:
    static constexpr size_t kMostKept = 256;

    struct ByHash {
        size_t operator()(const EntryLook& look) const {
            const auto& [x, y, width, height] = look.box;
            return HashOf(look.kind, look.record, look.tags, look.character, look.paragraph, x, y, width, height);
        }
    };
    std::unordered_map<EntryLook, Known, ByHash> known_;
};

/// What a description keeps of the labels that it has written.
struct WrittenTexts {
    ColorTexts colors;
    EntryTexts entries;
};

EntryLook LookOf(ItemKind kind, const CorvaneLabelRecord& record, const UIDRef& item, const Story* story,
                 const MillimetreBox& box) {
    EntryLook look{.kind = kind, .record = &record, .tags = item.Get<TaggedObject>().Tags().data()};
    if (story) {
        look.character = &story->CharacterRuns().At(0);
        look.paragraph = &story->ParagraphRuns().At(0);
    }
    look.box = {std::bit_cast<uint64_t>(box.x), std::bit_cast<uint64_t>(box.y), std::bit_cast<uint64_t>(box.width),
                std::bit_cast<uint64_t>(box.height)};
    return look;
}

/// Up to the value's key.
void WriteEntryHead(const UIDRef& item, bool isImage, const PMString& label, const MillimetreBox& box, JsonText& json) {
    const PMString tag = GetLabelTag(item);
    json.Member("Type", isImage ? "image" : "text");
    json.Geometry(box);
    json.Member("tag", tag.empty() ? label : tag);
    json.Member("Label", label);
    json.Key("Value");
}

void WriteTextStyle(const UIDRef& item, Story* story, ColorTexts& colors, JsonText& json) {
    const StyledText text = GetStoryStyle(story);
    json.Member("Font", text.font);
    json.Member("Font_Style", text.style);
    json.Member("Font_Color", colors.Of(text).c_str());
    json.Member("Multiline", YesOrNo(IsLabelMultiline(item)));
    json.Member("CSVUsage", YesOrNo(IsLabelCSVUsage(item)));
    json.Quantity("Font_Size", text.size, kDecimals, "pt");
    json.Quantity("Lead", text.leading, kDecimals, "pt");
    json.Quantity("Kerning", text.kerning, PMString::kAllDigits, "");
    json.Member("Text_HAlign", kAlignmentNames[static_cast<size_t>(text.hAlign)]);
}

/// A label's members after its UID. What a label shares with the one that was last written with its look is taken
/// from there; only its value is written anew.
void WriteLabelMembers(const PMRect& page, const BoundedItem& bounded, ItemKind kind, const CorvaneLabelRecord& record,
                       WrittenTexts& written, JsonText& json) {
    const UIDRef& item = bounded.item;
    const bool isImage = kind == ItemKind::kGraphicFrame;
    Story* story = isImage ? nullptr : GetDescribedStory(item);
    const MillimetreBox box = BoxInMillimetres(bounded.bounds, page.LeftTop());
    const EntryLook look = LookOf(kind, record, item, story, box);
    const std::pair<EntryTexts::Known&, bool> found = written.entries.For(look);
    EntryTexts::Known& known = found.first;
    const bool isKnown = found.second;
    const auto writeOrRepeat = [&](std::string& kept, const auto& write) {
        if (isKnown) return json.Repeat(kept);
        const size_t mark = json.Mark();
        write();
        kept = json.Since(mark);
    };

    writeOrRepeat(known.head, [&] { WriteEntryHead(item, isImage, record.name, box, json); });
    if (isImage) {
        json.String(GetPlacedFileName(item));
    } else {
        json.String(story ? GetStoryWebText(*story) : PMString());
        writeOrRepeat(known.tail, [&] { WriteTextStyle(item, story, written.colors, json); });
    }
}

/// `page` is the bounds of the page that the item is on.
void WriteItem(const PMRect& page, const BoundedItem& bounded, WrittenTexts& written, JsonText& json) {
    const UIDRef& item = bounded.item;
    json.Entry();
    json.Open('{');
    const ItemKind kind = ClassifyItem(item);
    // A frame without a label's name is not labelled, and stays an empty object.
    if (const CorvaneLabelRecord* record = IsFrame(kind) ? FindLabelRecord(item) : nullptr;
        record && !record->name.empty()) {
        json.Id(kind == ItemKind::kGraphicFrame ? "Rectangle_Self" : "TextFrame_Self", item);
        WriteLabelMembers(page, bounded, kind, *record, written, json);
    }
    json.Close('}');
}

void WritePage(const Page& page, WrittenTexts& written, JsonText& json) {
    LabelledItemMap labels;
    CollectLabelledItemsOnPage(page, labels);
    json.Entry();
    json.Open('{');
    json.Id("Page_Self", page.GetUIDRef());
    json.Geometry(GetItemBoundsInUserUnits(page.GetUIDRef()));
    json.ArrayKey("Items");
    const PMRect bounds = GetItemBounds(page.GetUIDRef());
    for (const BoundedItem& item : OrderItemsByTop(labels)) {
        if (!IsCalendarLabel(item.item)) WriteItem(bounds, item, written, json);
    }
    json.Close(']');
    json.Close('}');
}

void WritePages(const IDocument& document, JsonText& json) {
    json.ArrayKey("Pages");
    WrittenTexts written;
    for (const UIDRef& page : document.Pages()) {
        WritePage(page.Get<Page>(), written, json);
        json.Flush();
    }
    json.Close(']');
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
void WriteMapObjects(std::string_view key, const MetaDataMap& map, WideString (*shortKey)(WideString),
                     size_t pairsPerObject, JsonText& json) {
    json.ArrayKey(key);
    size_t pairs = 0;
    for (const auto& [name, value] : map) {
        if (pairs++ % pairsPerObject == 0) {
            if (pairs > 1) json.Close('}');
            json.Entry();
            json.Open('{');
        }
        json.Member(JsonEscaped(shortKey(name)), value);
    }
    if (pairs > 0) json.Close('}');
    json.Close(']');
}

void WriteName(const IDocument& document, JsonText& json) {
    json.Open('{');
    json.Member("Document", document.Name());
}

void WriteDescription(const IDocument& document, JsonText& json) {
    WriteName(document, json);
    for (const auto& [key, value] : GetMetaDataMap<ICorvaneDocDataSourceData>(document)) {
        json.Member(JsonEscaped(key), value);
    }
    WritePages(document, json);

    const MetaDataMap& product = GetMetaDataMap<ICorvaneMetaDataSourceData>(document);
    const MetaDataMap& postPress = GetMetaDataMap<ICorvaneMetaDataPostPressSourceData>(document);
    WriteMapObjects("ProductMetaData", product, ProductKey, std::max<size_t>(product.size(), 1), json);
    WriteMapObjects("PostPressMetaData", postPress, PostPressKey, kPairsPerPostPress, json);
    json.Close('}');
    json.LineEnd();
}

}  // namespace

PMString BuildPagesJson(const IDocument& document) {
    JsonText json(JsonLayout::kCompact);
    WriteName(document, json);
    WritePages(document, json);
    json.Close('}');
    return PMString(json.Text());
}

ErrorCode WriteDocumentJsonFile(const IDocument& document, const IDFile& file, JsonLayout layout) {
    FileStream stream(file);
    JsonText json(layout, [&](std::string_view piece) { stream.Write(piece); });
    WriteDescription(document, json);
    json.Flush(0);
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
