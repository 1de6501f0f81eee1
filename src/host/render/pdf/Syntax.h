#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/core/Path.h"
#include "host/document/Swatch.h"

namespace host {

/// An indirect object. Its generation is always 0.
struct PdfReference {
    uint32_t number = 0;

    bool operator==(const PdfReference&) const = default;
};

/// A name that comes from outside, such as an ink's: bytes that PDF does not allow in a name are escaped. Without
/// the slash, which the text puts in front.
struct PdfName {
    std::string_view text;
};

/// Text in PDF's own syntax: page content, a character map or an object. Each token brings the space behind it.
class PdfText {
public:
    /// Keywords, operators, names and brackets, as they stand.
    PdfText& operator<<(std::string_view tokens) {
        bytes_ += tokens;
        if (!tokens.ends_with('\n')) bytes_ += ' ';
        return *this;
    }
    /// To a hundred-thousandth, whatever the locale.
    PdfText& operator<<(double number);
    PdfText& operator<<(int32_t number) { return Append({number}, {}); }
    PdfText& operator<<(PMPoint point) { return *this << point.x << point.y; }
    PdfText& operator<<(const PMMatrix& map);
    /// The components.
    PdfText& operator<<(const Color& color);
    /// The operators that build the path.
    PdfText& operator<<(const Path& path);
    PdfText& operator<<(PdfReference reference);
    PdfText& operator<<(PdfName name);
    /// A string of 16-bit codes.
    PdfText& operator<<(std::u16string_view codes);

    /// Whole numbers and then `tokens`, with one append: the many small numbers of a drawing on a grid, such as a
    /// code's rectangles, then cost little more than their digits.
    PdfText& Append(std::initializer_list<int32_t> numbers, std::string_view tokens);

    const std::string& Bytes() const { return bytes_; }
    /// Room for `size` bytes in all, so that a long text grows without copies.
    void Reserve(size_t size) { bytes_.reserve(size); }
    /// Takes back what came after the first `size` bytes.
    void Truncate(size_t size) { bytes_.resize(size); }

private:
    PdfText& AppendNumber(double number, int32_t decimals);

    std::string bytes_;
};

/// How hard deflating tries: content, pictures and fonts are most of the work, the file's structure little of it.
enum class Effort { kFast, kSmallest };

/// For the filter /FlateDecode. May be called on any thread.
std::string Deflate(std::string_view bytes, Effort effort = Effort::kFast);

}  // namespace host
