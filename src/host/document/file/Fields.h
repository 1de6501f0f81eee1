/*
 * Describes the file's records as tuples of Field, each pairing a key with a struct member and the
 * form that reads and writes its value. ReadFields and WriteFields walk such a tuple, so one new
 * entry takes effect both ways. A default is not stored: the writer leaves the key out, and the
 * reader leaves the member as it was. Changing a struct's default therefore changes the meaning of
 * files that left the key out.
 */
#pragma once

// The records of the file, each as one table that drives both reading and writing.

#include <tuple>

#include "host/core/Limits.h"
#include "host/document/Frame.h"
#include "host/document/Graphic.h"
#include "host/document/Table.h"
#include "host/document/TextStyle.h"
#include "host/document/file/Forms.h"

namespace host::file {

// Stored by the writer and compared for equality by ReadDocument, so a new number shuts out files
// with the old one.
constexpr int32_t kVersion = 1;

// The value type needs !=, which decides whether the key is written. The key is a view, so the
// text passed in has to outlive the field, as a literal does.
template <class Struct, class Value, class Form>
struct Field {
    constexpr Field(std::string_view itsKey, Value Struct::*itsMember, Form itsForm)
        : key(itsKey), member(itsMember), form(itsForm) {}

    void Read(Record& record, Struct& target) const {
        if (const Json* value = record.Find(key)) target.*member = form.Read(*value);
    }
    void Write(JsonWriter& out, const Struct& source, const Struct& defaults) const {
        if (source.*member != defaults.*member) form.Write(out.Key(key), source.*member);
    }

    std::string_view key;
    Value Struct::*member;
    Form form;
};

/// What the record leaves out stays as it is in `defaults`.
template <class Struct>
Struct ReadFields(Record& record, const auto& fields, Struct defaults = {}) {
    std::apply([&](const auto&... field) { (field.Read(record, defaults), ...); }, fields);
    return defaults;
}

/// Leaves out what equals `defaults`.
template <class Struct>
void WriteFields(JsonWriter& out, const auto& fields, const Struct& source, const Struct& defaults = {}) {
    // The fold runs from left to right, so the order of a table is the order of the keys in the
    // file.
    std::apply([&](const auto&... field) { (field.Write(out, source, defaults), ...); }, fields);
}

constexpr Number kCoordinate{-limits::kMaxLength, limits::kMaxLength, Unit::kPoints};
constexpr Number kDistance{0, limits::kMaxPageSide, Unit::kPoints};
constexpr Number kTextScale{limits::kMinTextScale, limits::kMaxTextScale};
constexpr Text kFontName{limits::kMaxFontNameLength};
constexpr Numbers<Insets> kInsets{kDistance, Shorthand::kOneForAll};
constexpr Numbers<PMRect> kBounds{kCoordinate};
constexpr Numbers<PMMatrix> kTransform{kCoordinate};

constexpr std::string_view kGroupType = "group";
// Only words are listed, with no enumerators beside them, so their order is what ties them to the
// values of the enum.
constexpr Choice<FrameShape, 3> kFrameType{{"rectangle", "oval", "line"}};
constexpr Choice<ColorType, 2> kColorType{{"process", "spot"}};
constexpr Choice<QRCodeKind, 2> kQRCodeKind{{"text", "hyperlink"}};

/// A swatch's components stand under the name of their space.
struct ColorKey {
    std::string_view key;
    ColorSpace space;
    size_t componentCount;
};
// ReadColor takes the first row whose key is present, and the writer finds the row by its space.
// The count is both what the reader demands and how many components are written.
constexpr ColorKey kColorKeys[] = {
    {"cmyk", ColorSpace::kCMYK, 4}, {"rgb", ColorSpace::kRGB, 3}, {"lab", ColorSpace::kLab, 3}};
// One range for every space; ReadColor then tests the limits of the space itself.
constexpr NumberList kColorComponents{{-128, 127}};

constexpr std::tuple kPageSetupFields{
    Field("pageSize", &PageSetup::size,
          Numbers<PMPageSize>{{limits::kMinPageSide, limits::kMaxPageSide, Unit::kPoints}}),
    Field("margins", &PageSetup::margins, kInsets),
    Field("bleed", &PageSetup::bleed, kInsets),
};

constexpr std::tuple kLayerFields{
    Field("name", &LayerOptions::name, Text()),
    Field("visible", &LayerOptions::visible, Flag()),
    Field("locked", &LayerOptions::locked, Flag()),
    Field("printable", &LayerOptions::printable, Flag()),
};

constexpr std::tuple kMasterNameFields{
    Field("prefix", &MasterName::prefix, Text()),
    Field("name", &MasterName::baseName, Text()),
};

// A function and not a constant because SwatchPaint needs the document, as it does in
// CharacterFields and TableFields.
inline auto FrameStyleFields(const IDocument& document) {
    return std::tuple{
        Field("fill", &FrameStyle::fill, SwatchPaint{document}),
        Field("stroke", &FrameStyle::stroke, SwatchPaint{document}),
        Field("strokeWeight", &FrameStyle::strokeWeight, kDistance),
        Field("strokeType", &FrameStyle::strokeType, Choice<StrokeType, 2>{{"solid", "dashed"}}),
        Field("cornerRadii", &FrameStyle::cornerRadii,
              Numbers<std::array<PMReal, 4>>{kDistance, Shorthand::kOneForAll}),
    };
}

constexpr std::tuple kTextFrameFields{
    Field("insets", &TextFrameOptions::insets, kInsets),
    Field("verticalAlign", &TextFrameOptions::verticalAlignment, Choice<VerticalAlignment, 2>{{"top", "center"}}),
    Field("autoSize", &TextFrameOptions::autoSize, Choice<AutoSize, 2>{{"off", "width"}}),
};

// The writer compares these with the default style for a story and with the story's first
// character for a run, so what a missing key means depends on where it is missing.
inline auto CharacterFields(const IDocument& document) {
    return std::tuple{
        Field("font", &CharacterStyle::fontFamily, kFontName),
        Field("fontStyle", &CharacterStyle::fontStyle, kFontName),
        Field("size", &CharacterStyle::pointSize, Number{limits::kMinPointSize, limits::kMaxPointSize, Unit::kPoints}),
        Field("leading", &CharacterStyle::leading, kDistance),
        Field("kerning", &CharacterStyle::kerning, Number{limits::kMinKerning, limits::kMaxKerning}),
        Field("horizontalScale", &CharacterStyle::horizontalScale, kTextScale),
        Field("verticalScale", &CharacterStyle::verticalScale, kTextScale),
        Field("color", &CharacterStyle::color, SwatchPaint{document}),
        Field("attributes", &CharacterStyle::attributes, ClassList()),
    };
}

constexpr std::tuple kParagraphFields{
    Field("align", &ParagraphStyle::alignment, Choice<Alignment, 4>{{"left", "center", "right", "justify"}}),
};

// The cells are not among these fields; WriteTable adds them after the format, each as a story.
inline auto TableFields(const IDocument& document) {
    return std::tuple{
        Field("columnWidths", &TableFormat::columnWidths, NumberList{kDistance}),
        Field("rowHeights", &TableFormat::rowHeights, NumberList{kDistance}),
        Field("cellInset", &TableFormat::cellInset, kDistance),
        Field("stroke", &TableFormat::stroke, SwatchPaint{document}),
        Field("strokeWeight", &TableFormat::strokeWeight, kDistance),
    };
}

}  // namespace host::file
