/*
 * Picks the orientation and resolution out of an Exif segment, which holds a small TIFF file
 * behind a signature. Values are found by tag in the first directory and read through one
 * bounds-checked function. A missing entry and a damaged offset both come out as 0, which leaves
 * the default in place.
 */
#include "host/document/pictures/Codecs.h"

namespace host {
namespace {

constexpr std::string_view kSignature{"Exif\0\0", 6};
constexpr size_t kEntryBytes = 12;
constexpr uint32_t kOrientationTag = 0x112;
constexpr uint32_t kResolutionTag = 0x11A;
constexpr uint32_t kResolutionUnitTag = 0x128;
constexpr uint32_t kCentimetres = 3;

/// 0 beyond the end of the data.
uint32_t NumberAt(std::string_view tiff, size_t offset, size_t length) {
    if (offset + length > tiff.size()) return 0;
    const bool bigEndian = tiff.starts_with("MM");
    uint32_t number = 0;
    for (size_t index = 0; index < length; ++index) {
        // The bytes 01 12 after "MM", or 12 01 otherwise, both give 0x112.
        number = number << 8 | static_cast<uint8_t>(tiff[offset + (bigEndian ? index : length - 1 - index)]);
    }
    return number;
}

/// Where the value of the first directory's entry stands; beyond the end without such an entry.
size_t FindValue(std::string_view tiff, uint32_t tag) {
    const size_t directory = NumberAt(tiff, 4, 4);
    for (size_t index = 0; index < NumberAt(tiff, directory, 2); ++index) {
        const size_t entry = directory + 2 + index * kEntryBytes;
        // The tag, type and count take the first 8 bytes of an entry.
        if (NumberAt(tiff, entry, 2) == tag) return entry + 8;
    }
    return tiff.size();
}

}  // namespace

std::optional<Exif> ParseExif(std::string_view segment) {
    if (!segment.starts_with(kSignature)) return std::nullopt;
    const std::string_view tiff = segment.substr(kSignature.size());
    Exif exif;

    const uint32_t orientation = NumberAt(tiff, FindValue(tiff, kOrientationTag), 2);
    if (orientation >= 1 && orientation <= 8) exif.orientation = static_cast<int32_t>(orientation);

    // A fraction of two 4-byte numbers does not fit into the entry, which holds its offset
    // instead.
    const size_t fraction = NumberAt(tiff, FindValue(tiff, kResolutionTag), 4);
    if (const double denominator = NumberAt(tiff, fraction + 4, 4); fraction != 0 && denominator != 0) {
        // 118 per centimetre becomes 299.72 per inch; without a unit, inches are assumed.
        const bool metric = NumberAt(tiff, FindValue(tiff, kResolutionUnitTag), 2) == kCentimetres;
        exif.pixelsPerInch = NumberAt(tiff, fraction, 4) / denominator * (metric ? 2.54 : 1);
    }
    return exif;
}

}  // namespace host
