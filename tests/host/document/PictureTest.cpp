/*
 * Checks that JPEG and PNG bytes become pixels, a size in points and upright previews, and that
 * damaged or oversized bytes are refused with a message. Helpers build small PNG files byte by
 * byte or rewrite the size in a real JPEG, to reach cases that encoding a bitmap does not give.
 * Good input goes through Read and Decode before samples are compared, while the refusal test
 * calls FromBytes itself because it expects failure.
 */
#include "host/document/pictures/Picture.h"
#include "support/Pictures.h"
#include "support/Process.h"

namespace host {
namespace {

using namespace std::string_literals;
using namespace support;
using testing::ElementsAre;

std::string BigEndian(uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts the data alone, but the checksum covers type and data. The CRC starts with all
// bits set and is inverted at the end, as PNG requires.
std::string Chunk(const std::string& type, const std::string& data) {
    uint32_t crc = ~0U;
    for (const char byte : type + data) {
        // Without the cast a byte of 0x80 or more could be sign-extended and flip the upper bits
        // of the checksum too.
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(~crc);
}

/// A PNG of a kind that the host does not write itself, with its rows uncompressed.
struct HandMadePng {
    char depth;
    char colorType;
    std::string rows;
    std::string chunks;
    char interlaced = 0;
    uint32_t width = 2;
    uint32_t height = 1;

    std::string Bytes() const {
        uint32_t sum = 1;
        uint32_t sumOfSums = 0;
        // The Adler-32 sums of zlib: sum grows first, then is added to sumOfSums. For the bytes 0
        // and 0x40, sum goes 1, 65 and sumOfSums 1, 66. The usual remainder by 65521 is left out,
        // which holds only while the rows are a few bytes long.
        for (const char byte : rows) sumOfSums += sum += static_cast<uint8_t>(byte);
        const auto length = static_cast<char>(rows.size());
        // A zlib header, then one final stored block with its length and the complement of that
        // length, low byte first. The high bytes are fixed at 0 and 0xFF, so rows must stay under
        // 256 bytes.
        const std::string stored = "\x78\x01\x01"s + length + '\0' + static_cast<char>(~length) + '\xFF' + rows;
        return "\x89PNG\r\n\x1A\n" +
               Chunk("IHDR", BigEndian(width) + BigEndian(height) + depth + colorType + "\0\0"s + interlaced) + chunks +
               Chunk("IDAT", stored + BigEndian(sumOfSums << 16 | sum)) + Chunk("IEND", "");
    }
};

std::string ClaimingSide(std::string jpeg, uint32_t side) {
    // Five bytes past the start of the frame header (marker 2, length 2, precision 1) stand height
    // and width, two bytes each. One number fills both, so side must fit in 16 bits.
    return jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, BigEndian(side << 16 | side));
}

/// How far a sample may stray in a lossy file.
constexpr int kLoss = 6;

std::shared_ptr<const Picture> Read(std::string bytes) {
    const auto picture = Picture::FromBytes(std::move(bytes));
    EXPECT_THAT(picture, Succeeds());
    return *picture;
}

TEST(Pictures, KeepTheirPixelsAndResolutionThroughEveryEncoding) {
    using enum PixelFormat;
    for (const auto& [encode, format] :
         {std::pair{&Jpeg, kGray}, {&Jpeg, kRGB}, {&Jpeg, kCMYK}, {&Png, kGray}, {&Png, kRGB}, {&Png, kRGBA}}) {
        const Bitmap original = QuarteredBitmap(75, 50, format);
        const auto picture = Read(encode(original, 300));
        // At 300 pixels per inch, 75 x 50 pixels are 75 / 300 * 72 = 18 by 12 points.
        EXPECT_EQ(picture->NaturalBounds(), (PMRect{0, 0, 18, 12}));
        const Bitmap decoded = *picture->Decode();
        EXPECT_EQ(decoded.format, format);
        for (const auto& [x, y] : {std::pair{0, 0}, {74, 0}, {74, 49}, {0, 49}}) {
            EXPECT_THAT(PixelAt(decoded, x, y), IsColor(PixelAt(original, x, y), kLoss));
        }
    }
}

TEST(Pictures, OfEveryKindOfPngBecomeEightBitPixels) {
    const std::string palette = Chunk("PLTE", "\1\2\3\4\5\6");
    // Each row of samples starts with filter byte 0, hence the s suffix that keeps the zeros. In
    // the first case 0x40 holds the bits 0 and 1, which widen to 0 and 255. A tRNS list shorter
    // than the palette leaves later entries opaque, so entry 1 gets 255. The interlaced case has
    // two rows because its two pixels belong to different passes.
    const std::pair<HandMadePng, Pixel> cases[] = {
        {{1, 0, "\0\x40"s}, {0, 255}},
        {{16, 0, "\0\x80\x80\xFF\xFF"s}, {128, 255}},
        {{8, 0, "\0\7\x09"s, Chunk("tRNS", "\0\7"s)}, {7, 7, 7, 0, 9, 9, 9, 255}},
        {{8, 4, "\0\7\x10\x09\x20"s}, {7, 7, 7, 16, 9, 9, 9, 32}},
        {{4, 3, "\0\x10"s, palette}, {4, 5, 6, 1, 2, 3}},
        {{4, 3, "\0\x10"s, palette + Chunk("tRNS", "\x40")}, {4, 5, 6, 255, 1, 2, 3, 64}},
        {{8, 2, "\0\1\2\3\0\4\5\6"s, "", 1}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& [png, pixels] : cases) EXPECT_EQ(Read(png.Bytes())->Decode()->pixels, pixels);
}

TEST(Pictures, FromOtherProgramsHaveTheirInksOrientationAndResolution) {
    const TemporaryFolder folder;
    const IDFile file = folder / "cyan.jpg";
    OutputOf({"gs", "-q", "-sDEVICE=jpegcmyk", "-g16x8", "-r72", "-o", file.SystemPath(), "-c",
              "1 0 0 0 setcmykcolor clippath fill showpage"});
    OutputOf({"exiftool", "-n", "-ExifByteOrder=II", "-EXIF:Orientation=8", "-EXIF:XResolution=144",
              "-EXIF:ResolutionUnit=2", file.SystemPath()});

    const auto picture = Read(ReadFile(file));
    EXPECT_THAT(PixelAt(*picture->Decode(), 3, 3), IsColor(Pixel{255, 0, 0, 0}, kLoss));
    // The EXIF resolution has to win over the 72 given to Ghostscript: 16 x 8 pixels at 144 are 8
    // x 4 points, and orientation 8 swaps the sides to 4 x 8.
    EXPECT_EQ(picture->NaturalBounds(), (PMRect{0, 0, 4, 8}));
}

TEST(Pictures, HaveSmallUprightPreviews) {
    const std::string jpeg = Jpeg(QuarteredBitmap(1200, 300));
    for (int32_t orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const auto [left, right] = TopCornersOf(orientation);
        const Bitmap preview = *(*Read(WithOrientation(jpeg, orientation))->MakePreview())->Decode();
        // The longer side shrinks to 512, so 300 becomes 300 * 512 / 1200 = 128. Orientations 5 to
        // 8 swap width and height.
        EXPECT_EQ(std::pair(preview.width, preview.height),
                  orientation < 5 ? std::pair(512, 128) : std::pair(128, 512));
        EXPECT_THAT(PixelAt(preview, 0, 0), IsColor(left, kLoss));
        EXPECT_THAT(PixelAt(preview, preview.width - 1, 0), IsColor(right, kLoss));
    }
}

TEST(Pictures, ThatAreDamagedOrHugeAreRefusedQuietly) {
    const std::string jpeg = Jpeg(QuarteredBitmap(256, 256));
    const std::string png = Png(QuarteredBitmap());
    // The order of checks shows in the messages. A side of 60,000 breaks the pixel limit, while
    // 9,000 gives 81 million pixels, passes it, and is refused for what the file lacks. With four
    // bytes a pixel the same side comes to 324 million bytes and meets the limit on unpacked size
    // instead.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>Not found</html>", "not a JPEG or PNG"},
        {jpeg.substr(0, jpeg.size() - 100), "bad JPEG"},
        {jpeg.substr(0, jpeg.size() - 100) + "\xFF\xD9", "bad JPEG"},
        {ClaimingSide(jpeg, 60'000), "too large"},
        {ClaimingSide(jpeg, 9'000), "too short"},
        {png.substr(0, png.size() - 5), "cut off"},
        {std::string(png).replace(png.size() - 30, 2, "??"), "bad PNG"},
        {HandMadePng{8, 0, "\0\0"s, "", 0, 100'000, 100'000}.Bytes(),
         "a picture of 100000 x 100000 pixels is too large: 10000000000 pixels, and the most is 100000000 pixels"},
        {HandMadePng{8, 0, "\0\0"s, "", 0, 9'000, 9'000}.Bytes(), "bad PNG"},
        {HandMadePng{8, 6, "\0\0"s, "", 0, 9'000, 9'000}.Bytes(),
         "the PNG is too large when unpacked: 324000000 bytes, and the most is 300000000 bytes"},
    };
    // Image libraries may print their own complaints, so stderr is captured around the whole loop
    // and has to stay empty.
    testing::internal::CaptureStderr();
    for (const auto& [bytes, words] : cases) EXPECT_THAT(Picture::FromBytes(bytes), FailsWith(words));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Bitmaps, AreReducedByAveragingWhatShows) {
    // Each new pixel covers one and a half columns. The columns average 30, 90 and 150, so the
    // left one is (30 + 90 / 2) / 1.5 = 50 and the right one (90 / 2 + 150) / 1.5 = 130.
    EXPECT_THAT((Bitmap{PixelFormat::kGray, 3, 2, {0, 90, 180, 60, 90, 120}}.Reduced(2, 1).pixels),
                ElementsAre(50, 130));
    // Colours are weighted by alpha, so the invisible green adds nothing to the colour, yet its
    // alpha of 0 halves 100 to 50.
    EXPECT_THAT((Bitmap{PixelFormat::kRGBA, 2, 1, {200, 0, 0, 100, 0, 255, 0, 0}}.Reduced(1, 1).pixels),
                ElementsAre(200, 0, 0, 50));
}

}  // namespace
}  // namespace host
