// The input is a customer's picture. One that is taken as sound must decode, and is printed.

#include "host/document/pictures/Picture.h"

#include <zlib.h>

#include "Harness.h"

using namespace host;

namespace {

constexpr std::string_view kDocument = R"({"version": 1, "pageSize": [100, 100], "spreads": [
    {"items": [{"bounds": [0, 0, 9, 9], "graphic": {"link": "picture"}}]}]})";

/// A changed PNG would never get past the checksums of its chunks.
std::string WithRightChecksums(std::string png) {
    constexpr size_t kSignatureBytes = 8;
    constexpr size_t kWord = 4;
    if (!png.starts_with("\x89PNG")) return png;

    // A chunk is its length, its type, its data and the checksum of those two.
    for (size_t chunk = kSignatureBytes; chunk + 3 * kWord <= png.size();) {
        size_t length = 0;
        for (const char byte : png.substr(chunk, kWord)) length = length << 8 | static_cast<uint8_t>(byte);
        const size_t end = chunk + 3 * kWord + length;
        if (end > png.size()) break;
        const uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(&png[chunk + kWord]), kWord + length);
        for (size_t byte = 0; byte < kWord; ++byte) png[end - 1 - byte] = static_cast<char>(sum >> (8 * byte));
        chunk = end;
    }
    return png;
}

}  // namespace

void fuzz::Try(std::string_view input) {
    const auto picture = Picture::FromBytes(WithRightChecksums(std::string(input)));
    if (!picture) return;

    const Bitmap pixels = Require((*picture)->Decode());
    Assert(pixels.width == (*picture)->Info().width && pixels.height == (*picture)->Info().height);
    Require((*picture)->MakePreview());

    Put("picture", (*picture)->Bytes());
    if (const auto document = Documents().Open(Put("frames.indd", kDocument))) Export(**document);
}
