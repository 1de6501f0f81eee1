/*
 * Converts single values between JSON nodes and document types, in pairs of Read and Write that
 * share their limits where there are any. Read throws through Refuse with the node at fault, which
 * ends the reading. Write reports to JsonWriter::Fail instead and goes on writing, so the output
 * keeps its structure and the failure comes to light when the writer is closed. Larger forms lean
 * on smaller ones: a paint reads its tint as a Number, and paints and metadata go through Record,
 * which refuses keys that nobody asked for.
 */
#include "host/document/file/Forms.h"

#include <charconv>
#include <filesystem>

#include "host/core/Limits.h"
#include "host/core/StoredDataJson.h"

namespace host::file {
namespace {

constexpr Number kTint{0, 100};

std::string AtMost(int64_t count, const char* things) {
    return "must have at most " + std::to_string(count) + ' ' + things;
}

/// False for a NaN.
bool IsInRange(const Number& form, double number) {
    return number >= form.lowest && number <= form.highest;
}

std::string RangeOf(const Number& form) {
    const auto digits = [](double number) { return Decimal(number, PMString::kAllDigits).GetUTF8String(); };
    return "must lie between " + digits(form.lowest) + " and " + digits(form.highest);
}

// The unit is whatever follows the number, compared exactly: "2.5cm" becomes 25 mm before the
// conversion and "1in" gives 72, while "90 mm" is refused for its space. A string that does not
// parse and a bare "90" both end up with an empty unit and so reach the refusal. The range is left
// to Number::Read.
double ReadLengthWithUnit(const Json& value) {
    const std::string_view text = AsString(value);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const std::string_view unit = error == std::errc() ? std::string_view(end, text.end()) : "";
    if (unit == "mm") return FromMillimetres(number);
    if (unit == "cm") return FromMillimetres(number * 10);
    if (unit == "in") return number * 72;
    if (unit == "pt") return number;
    Refuse(value, "must be a number of points, or a length in mm, cm, in or pt such as \"90mm\"");
}

// Takes 64 bits so that ObjectUID::Read can test a number before narrowing it to 32. The lower
// bound is exclusive, the upper one inclusive, as RangeOfUIDs words it.
bool IsStorable(uint64_t uid) {
    return uid > ToNumber(IDocument::kLastReservedUID) && uid <= limits::kMaxUID;
}

std::string RangeOfUIDs() {
    return "must be a whole number from " + std::to_string(ToNumber(IDocument::kLastReservedUID) + 1) + " to " +
           std::to_string(limits::kMaxUID);
}

// Looks at the second character alone, so a relative name such as "a:b.png" counts as well.
// FilePath::Write allows for that.
bool StartsWithDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

}  // namespace

bool Flag::Read(const Json& value) {
    if (!value.is_boolean()) Refuse(value, "must be true or false");
    return value.get<bool>();
}

PMString Text::Read(const Json& value) const {
    PMString text = AsString(value);
    if (text.Length() > maxLength) Refuse(value, AtMost(maxLength, "characters"));
    return text;
}

void Text::Write(JsonWriter& out, const PMString& text) const {
    // Fail notes the place of the next value, so it has to come before the value is written. The
    // same holds for the other Write methods here.
    if (text.Length() > maxLength) out.Fail(AtMost(maxLength, "characters"));
    out.String(text);
}

double Number::Read(const Json& value) const {
    // A string passes for lengths in points and for no other number.
    if (!value.is_number() && !(unit == Unit::kPoints && value.is_string())) Refuse(value, "must be a number");
    const double number = value.is_number() ? value.get<double>() : ReadLengthWithUnit(value);
    // Tested after the conversion, so the limits of a length are in points whatever unit the file
    // uses. A NaN fails here too.
    if (!IsInRange(*this, number)) Refuse(value, RangeOf(*this));
    return number;
}

void Number::Write(JsonWriter& out, double number) const {
    if (!IsInRange(*this, number)) out.Fail(RangeOf(*this));
    out.Number(number);
}

std::vector<double> NumberList::Read(const Json& value) const {
    std::vector<double> numbers;
    for (const Json& member : AsList(value)) numbers.push_back(each.Read(member));
    return numbers;
}

void NumberList::Write(JsonWriter& out, std::span<const double> numbers) const {
    out.List(Layout::kOneLine, [&] {
        for (const double number : numbers) each.Write(out, number);
    });
}

// Returns an index that Choice casts to its enum, so the words must stand in the order of the
// enum's values, counted from 0. The comparison is exact, including case.
size_t ReadChoice(const Json& value, std::span<const std::string_view> words) {
    const auto found = std::ranges::find(words, AsString(value));
    if (found != words.end()) return static_cast<size_t>(found - words.begin());

    std::string choices;
    for (const std::string_view word : words) choices.append(choices.empty() ? "\"" : ", \"").append(word) += '"';
    Refuse(value, "must be one of " + choices);
}

Paint SwatchPaint::Read(const Json& value) const {
    if (value.is_null()) return {};
    if (value.is_object()) {
        Record record(value);
        // The swatch goes through this same Read, so it may be null beside a tint, which is what
        // Write produces for a tinted paint without a swatch. Both keys must be asked for before
        // Finish, or it would refuse them.
        const Paint paint{Read(record.Get("swatch")).swatch, kTint.Read(record.Get("tint"))};
        record.Finish();
        return paint;
    }
    const Swatch* swatch = document.FindSwatch(AsString(value));
    if (!swatch) Refuse(value, "there is no swatch \"" + AsString(value) + '"');
    return {swatch->GetUID()};
}

void SwatchPaint::Write(JsonWriter& out, const Paint& paint) const {
    if (paint.tint != Paint().tint) {
        out.Object(Layout::kOneLine, [&] {
            // This paint has the default tint, so the inner call takes one of the two other
            // branches and the recursion ends after one step.
            Write(out.Key("swatch"), {paint.swatch});
            kTint.Write(out.Key("tint"), paint.tint);
        });
    } else if (paint.swatch == kInvalidUID) {
        out.Literal("null");
    } else {
        out.String(document.Ref(paint.swatch).Get<Swatch>().Name());
    }
}

std::vector<ClassID> ClassList::Read(const Json& value) {
    // The count is checked before any ID is parsed. AsList also guarantees that the loop below
    // runs over a list, since a Json object could be iterated too.
    if (Count(AsList(value)) > limits::kMaxPlugInIDs) Refuse(value, AtMost(limits::kMaxPlugInIDs, "IDs"));
    std::vector<ClassID> classes;
    for (const Json& member : value) {
        const auto id = ParseID(AsString(member));
        if (!id) Refuse(member, "must be a hexadecimal ID such as \"0x1a2b\"");
        classes.push_back(ClassID{*id});
    }
    return classes;
}

void ClassList::Write(JsonWriter& out, const std::vector<ClassID>& classes) {
    if (Count(classes) > limits::kMaxPlugInIDs) out.Fail(AtMost(limits::kMaxPlugInIDs, "IDs"));
    out.List(Layout::kOneLine, [&] {
        for (const ClassID id : classes) out.Word(FormatID(static_cast<uint32_t>(id)));
    });
}

UID ObjectUID::Read(const Json& value) {
    // The type test must come first: asking the library for a number from a string throws its own
    // exception, which ReadJson does not catch. Negative numbers and fractions are not unsigned to
    // the library, so -1 and 5.0 are refused here.
    if (!value.is_number_unsigned() || !IsStorable(value.get<uint64_t>())) Refuse(value, RangeOfUIDs());
    return UID{value.get<uint32_t>()};
}

void ObjectUID::Write(JsonWriter& out, UID uid) {
    if (!IsStorable(ToNumber(uid))) out.Fail(RangeOfUIDs());
    out.Integer(ToNumber(uid));
}

IDFile FilePath::Read(const Json& value) const {
    const std::string& path = AsString(value);
    IDFile file = path.starts_with('/') || StartsWithDrive(path) ? IDFile(path) : folder.Child(path);
    // An empty string takes the relative branch above, so it is tested by itself and not just
    // through the resulting file.
    if (path.empty() || file.empty()) Refuse(value, "must be the path of a file");
    return file;
}

void FilePath::Write(JsonWriter& out, const IDFile& file) const {
    const std::string& path = file.SystemPath();
    // Searching from 1 skips a leading slash: "/Users/ann/a.png" gives "/Users", and
    // "C:/work/a.png" gives "C:". A folder outside that top folder shares no more than the root
    // with the file, and the path is then written in full.
    const IDFile topFolder = IDFile::FromSystemPath(path.substr(0, path.find('/', 1)));
    if (folder != topFolder && !folder.IsInside(topFolder)) return out.String(path);

    // Worked out from the text of the two paths: from "/work/doc" to "/work/img/a.png" it is
    // "../img/a.png".
    const std::string relative = std::filesystem::path(path).lexically_relative(folder.SystemPath()).string();
    // Without the "./", Read would take a name with a colon in second place for an absolute path.
    out.String(StartsWithDrive(relative) ? "./" + relative : relative);
}

XmpPacket Metadata::Read(const Json& value) {
    XmpPacket packet;
    Record record(value);
    const Json::object_t& namespaces = record.Members("namespaces");
    for (const auto& [prefix, uri] : namespaces) Require(packet.RegisterNamespace(AsString(uri), prefix), uri);

    // Splits at the first colon: "dc:title" looks up "dc" and keeps "title" as the local name. A
    // name without a colon is treated like one with an unknown prefix. The refusal points at the
    // value, because a key is not a node that PathTo could find.
    const auto resolve = [&](const std::string& name, const Json& where) {
        const size_t colon = name.find(':');
        const auto found = colon == std::string::npos ? namespaces.end() : namespaces.find(name.substr(0, colon));
        if (found == namespaces.end()) Refuse(where, "the name must start with one of the prefixes and a colon");
        return XmpPacket::Name{AsString(found->second), name.substr(colon + 1)};
    };
    for (const auto& [name, content] : record.Members("properties")) {
        const XmpPacket::Name property = resolve(name, content);
        // Anything but an object has to be a string and becomes a simple property. An object
        // becomes a struct, set field by field, so one without fields sets nothing.
        if (!content.is_object()) {
            Require(packet.SetProperty(property.namespaceURI, property.localName, AsString(content)), content);
            continue;
        }
        for (const auto& [fieldName, text] : AsObject(content)) {
            const XmpPacket::Name field = resolve(fieldName, text);
            Require(packet.SetStructField(property.namespaceURI, property.localName, field.namespaceURI,
                                          field.localName, AsString(text)),
                    text);
        }
    }
    record.Finish();
    return packet;
}

void Metadata::Write(JsonWriter& out, const XmpPacket& packet) {
    // The packet keeps prefixes by URI while the file keeps URIs by prefix, hence the lookup in
    // this direction.
    const auto key = [&](const XmpPacket::Name& name) -> JsonWriter& {
        return out.AnyKey(packet.Namespaces().at(name.namespaceURI) + ":" + name.localName);
    };
    const auto writeProperty = [&](const XmpPacket::Name& name, const XmpPacket::Value& value) {
        if (const auto* text = std::get_if<PMString>(&value)) return key(name).String(*text);
        key(name).Object(Layout::kLines, [&] {
            // Relies on a value being either a PMString or a Struct; std::get would throw for
            // anything else.
            for (const auto& [field, text] : std::get<XmpPacket::Struct>(value)) key(field).String(text);
        });
    };
    out.Object(Layout::kLines, [&] {
        out.Key("namespaces").Object(Layout::kLines, [&] {
            for (const auto& [uri, prefix] : packet.Namespaces()) out.AnyKey(prefix).String(uri);
        });
        out.Key("properties").Object(Layout::kLines, [&] {
            for (const auto& [name, value] : packet.Properties()) writeProperty(name, value);
        });
    });
}

}  // namespace host::file
