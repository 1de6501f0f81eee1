#include "host/text/fonts/CompactFont.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace host {
namespace {

// The bytes of a DICT.
constexpr uint32_t kEscape = 12;
constexpr uint32_t kCharsetOperator = 15;
constexpr uint32_t kLastOperator = 21;
constexpr uint32_t kShortInteger = 28;
constexpr uint32_t kLongInteger = 29;
constexpr uint32_t kReal = 30;
constexpr uint32_t kFirstTwoByteInteger = 247;
/// After kEscape: registry, ordering and supplement, which only a CID-keyed font has.
constexpr uint32_t kRosOperator = 30;

/// Reads big-endian numbers, and zeros beyond the end.
struct Reader {
    uint32_t Number(size_t size) {
        uint32_t number = 0;
        for (; size > 0; --size, ++position) {
            number = number << 8 | (position < bytes.size() ? static_cast<uint8_t>(bytes[position]) : 0U);
        }
        return number;
    }

    /// Moves from the start of an INDEX that is not empty to its data, and returns where the data end.
    size_t EnterIndex() {
        const size_t count = Number(2);
        const size_t offsetSize = Number(1);
        position += count * offsetSize;
        const size_t lastOffset = Number(offsetSize);
        return std::min(position + lastOffset - 1, bytes.size());
    }

    void SkipOperand(uint32_t firstByte) {
        constexpr uint32_t kEndNibble = 0xF;
        if (firstByte == kShortInteger) position += 2;
        if (firstByte == kLongInteger) position += 4;
        if (firstByte >= kFirstTwoByteInteger) position += 1;
        while (firstByte == kReal && position < bytes.size() && (Number(1) & kEndNibble) != kEndNibble) {
        }
    }

    std::string_view bytes;
    size_t position = 0;
};

struct TopDict {
    bool isCIDKeyed = false;
    /// Where the four bytes of the charset's offset stand.
    std::optional<size_t> charsetOffset;
};

TopDict ReadTopDict(std::string_view table) {
    constexpr size_t kHeaderSizeField = 2;
    Reader reader{table, kHeaderSizeField};
    reader.position = reader.Number(1);
    reader.position = reader.EnterIndex();  // Past the font's name.

    TopDict dict;
    std::optional<size_t> longOperand;
    for (const size_t end = reader.EnterIndex(); reader.position < end;) {
        const uint32_t byte = reader.Number(1);
        if (byte == kCharsetOperator) dict.charsetOffset = longOperand;
        if (byte == kEscape && reader.Number(1) == kRosOperator) dict.isCIDKeyed = true;
        longOperand = byte == kLongInteger ? std::optional(reader.position) : std::nullopt;
        if (byte > kLastOperator) reader.SkipOperand(byte);
    }
    return dict;
}

std::string BigEndian(size_t number, size_t size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(number >> (8 * size));
    return bytes;
}

}  // namespace

bool UseGlyphIDsAsCIDs(std::string& table, uint32_t glyphCount) {
    if (table.empty()) return false;
    const TopDict dict = ReadTopDict(table);
    // Glyph 0 is CID 0 in every font.
    if (!dict.isCIDKeyed || glyphCount < 2) return true;
    if (!dict.charsetOffset) return false;

    // The new charset goes to the end, so that nothing moves. It is one range: CID 1 and those that follow.
    constexpr size_t kRangeFormat = 2;
    table.replace(*dict.charsetOffset, 4, BigEndian(table.size(), 4));
    table += BigEndian(kRangeFormat, 1) + BigEndian(1, 2) + BigEndian(glyphCount - 2, 2);
    // Some readers miss a range that ends with the table's last byte, and print nothing.
    table.append(4, '\0');
    return true;
}

}  // namespace host
