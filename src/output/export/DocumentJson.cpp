#include "output/export/DocumentJson.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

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
/// What the file's writer lets gather before it hands it on, so that a job of many thousand pages is never held whole.
constexpr size_t kFlushBytes = size_t{64} * 1024;

/// The texts of the numbers that a description has written. Page copies repeat their template's lengths, and looking a
/// text up costs far less than writing it.
class DecimalTexts {
public:
    DecimalTexts() : texts_(size_t{1} << kBits) {}

    void Append(std::string& text, double number, int32_t digits) {
        const auto bits = std::bit_cast<uint64_t>(number);
        constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;  // Spreads neighbouring numbers over the table.
        Known& known = texts_[((bits + static_cast<uint64_t>(digits)) * kGoldenRatio) >> (64 - kBits)];
        if (known.length == 0 || known.bits != bits || known.digits != digits) {
            const size_t start = text.size();
            AppendDecimal(text, number, digits);
            const std::string_view written = std::string_view(text).substr(start);
            // A rare number too long to keep is written each time.
            if (written.size() > known.characters.size()) return;
            known = {bits, digits, static_cast<uint8_t>(written.size())};
            std::ranges::copy(written, known.characters.begin());
            return;
        }
        text.append(known.characters.data(), known.length);
    }

private:
    static constexpr int kBits = 10;

    struct Known {
        uint64_t bits = 0;
        int32_t digits = 0;
        uint8_t length = 0;
        std::array<char, 32> characters{};
    };
    std::vector<Known> texts_;
};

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
        decimals_.Append(text_, number, digits);
        text_.append(unit) += '"';
    }
    void Geometry(const MillimetreBox& box) {
        Key("Geometry");
        char separator = '"';
        for (const double number : {box.x, box.y, box.width, box.height}) {
            text_ += std::exchange(separator, ',');
            decimals_.Append(text_, number, kDecimals);
        }
        text_ += '"';
    }

    void LineEnd() { text_ += lineEnd_; }
    /// Hands on what has gathered, when there is a sink and enough of it.
    void Flush(size_t atLeast = kFlushBytes) {
        if (!sink_ || text_.size() < atLeast) return;
        sink_(text_);
        text_.clear();
    }
    std::string& Text() { return text_; }

private:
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
    DecimalTexts decimals_;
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

void WriteTextMembers(const UIDRef& item, ColorTexts& colors, JsonText& json) {
    const StyledText text = GetFrameStyledText(item);
    json.Member("Value", text.text);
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

/// `page` is the bounds of the page that the item is on.
void WriteItem(const PMRect& page, const BoundedItem& bounded, ColorTexts& colors, JsonText& json) {
    const UIDRef& item = bounded.item;
    json.Entry();
    json.Open('{');
    const ItemKind kind = ClassifyItem(item);
    // A frame without a label's name is not labelled, and stays an empty object.
    if (const PMString label = IsFrame(kind) ? GetLabelRecordName(item) : PMString(); !label.empty()) {
        const bool isImage = kind == ItemKind::kGraphicFrame;
        const PMString tag = GetLabelTag(item);
        json.Id(isImage ? "Rectangle_Self" : "TextFrame_Self", item);
        json.Member("Type", isImage ? "image" : "text");
        json.Geometry(BoxInMillimetres(bounded.bounds, page.LeftTop()));
        json.Member("tag", tag.empty() ? label : tag);
        json.Member("Label", label);
        if (isImage) {
            json.Member("Value", GetPlacedFileName(item));
        } else {
            WriteTextMembers(item, colors, json);
        }
    }
    json.Close('}');
}

void WritePage(const Page& page, ColorTexts& colors, JsonText& json) {
    LabelledItemMap labels;
    CollectLabelledItemsOnPage(page, labels);
    json.Entry();
    json.Open('{');
    json.Id("Page_Self", page.GetUIDRef());
    json.Geometry(GetItemBoundsInUserUnits(page.GetUIDRef()));
    json.ArrayKey("Items");
    const PMRect bounds = GetItemBounds(page.GetUIDRef());
    for (const BoundedItem& item : OrderItemsByTop(labels)) {
        if (!IsCalendarLabel(item.item)) WriteItem(bounds, item, colors, json);
    }
    json.Close(']');
    json.Close('}');
}

void WritePages(const IDocument& document, JsonText& json) {
    json.ArrayKey("Pages");
    ColorTexts colors;
    for (const UIDRef& page : document.Pages()) {
        WritePage(page.Get<Page>(), colors, json);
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
