#pragma once

// A form is how one kind of value stands in the file. It reads and writes it, and holds it to the same limits both
// ways.

#include <bit>

#include "host/document/Document.h"
#include "host/document/file/JsonTree.h"
#include "host/document/file/JsonWriter.h"

namespace host::file {

struct Flag {
    static bool Read(const Json& value);
    static void Write(JsonWriter& out, bool flag) { out.Literal(flag ? "true" : "false"); }
};

struct Text {
    int32_t maxLength = INT32_MAX;

    PMString Read(const Json& value) const;
    void Write(JsonWriter& out, const PMString& text) const;
};

/// A length in points may also be read from a string with a unit.
enum class Unit { kNone, kPoints };

struct Number {
    double lowest;
    double highest;
    Unit unit = Unit::kNone;

    double Read(const Json& value) const;
    void Write(JsonWriter& out, double number) const;
};

struct NumberList {
    Number each;

    std::vector<double> Read(const Json& value) const;
    void Write(JsonWriter& out, std::span<const double> numbers) const;
};

/// Whether equal numbers may be given as one.
enum class Shorthand { kNone, kOneForAll };

/// A rectangle, a matrix or the like: a struct of nothing but numbers, in their order.
template <class Value>
struct Numbers {
    using Array = std::array<double, sizeof(Value) / sizeof(double)>;

    Number each;
    Shorthand shorthand = Shorthand::kNone;

    Value Read(const Json& value) const {
        Array numbers;
        if (shorthand == Shorthand::kOneForAll && !value.is_array()) {
            numbers.fill(each.Read(value));
        } else if (AsList(value).size() == numbers.size()) {
            std::ranges::copy(NumberList{each}.Read(value), numbers.begin());
        } else {
            Refuse(value, "must be a list of " + std::to_string(numbers.size()) + " numbers");
        }
        return std::bit_cast<Value>(numbers);
    }

    void Write(JsonWriter& out, const Value& value) const {
        const auto numbers = std::bit_cast<Array>(value);
        const bool areEqual = std::ranges::count(numbers, numbers[0]) == std::ssize(numbers);
        if (shorthand == Shorthand::kOneForAll && areEqual) return each.Write(out, numbers[0]);
        NumberList{each}.Write(out, numbers);
    }
};

/// The place of the value's word among `words`.
size_t ReadChoice(const Json& value, std::span<const std::string_view> words);

/// An enum, by the words for its values in their order.
template <class Enum, size_t kCount>
struct Choice {
    std::array<std::string_view, kCount> words;

    Enum Read(const Json& value) const { return static_cast<Enum>(ReadChoice(value, words)); }
    void Write(JsonWriter& out, Enum choice) const { out.Word(words.at(static_cast<size_t>(choice))); }
};

/// Null, a swatch's name, or a swatch and a tint.
struct SwatchPaint {
    const IDocument& document;

    Paint Read(const Json& value) const;
    void Write(JsonWriter& out, const Paint& paint) const;
};

/// A plug-in's bosses, as hexadecimal IDs.
struct ClassList {
    static std::vector<ClassID> Read(const Json& value);
    static void Write(JsonWriter& out, const std::vector<ClassID>& classes);
};

struct ObjectUID {
    static UID Read(const Json& value);
    static void Write(JsonWriter& out, UID uid);
};

/// A file's path, relative to the document's folder unless the two have only the root in common.
struct FilePath {
    IDFile folder;

    IDFile Read(const Json& value) const;
    void Write(JsonWriter& out, const IDFile& file) const;
};

struct Metadata {
    static XmpPacket Read(const Json& value);
    static void Write(JsonWriter& out, const XmpPacket& packet);
};

}  // namespace host::file
