/*
 * Makes small test pictures whose corners tell how they were turned, encodes them and reads single
 * pixels back. SolidBitmap and QuarteredBitmap both go through Paint, which takes four colours
 * clockwise from the top left. TopCornersOf gives what should be seen once WithOrientation has
 * marked a JPEG.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <array>

namespace support {

using namespace host;
using namespace std::string_literals;

namespace {

/// Clockwise from the top left.
using Quarters = std::array<Pixel, 4>;

Quarters QuartersOf(PixelFormat format) {
    if (format == PixelFormat::kGray) return {{{200}, {150}, {100}, {0}}};
    if (format == PixelFormat::kRGB) return {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}}};
    if (format == PixelFormat::kRGBA) return {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}}};
    return {{{0, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 0, 0}, {0, 0, 0, 255}}};
}

Bitmap Paint(const Quarters& quarters, int32_t width, int32_t height, PixelFormat format) {
    Bitmap bitmap = Bitmap::Blank(format, width, height);
    uint8_t* target = bitmap.pixels.data();
    for (int32_t y = 0; y < height; ++y) {
        // The lower left is quarter 3 because the order is clockwise. An odd size gives the extra
        // row or column to the lower or right half: of 5 rows, 2 are upper.
        const Pixel& left = quarters[y < height / 2 ? 0 : 3];
        const Pixel& right = quarters[y < height / 2 ? 1 : 2];
        for (int32_t x = 0; x < width; ++x) target = std::ranges::copy(x < width / 2 ? left : right, target).out;
    }
    return bitmap;
}

}  // namespace

Bitmap SolidBitmap(const Pixel& color, int32_t width, int32_t height, PixelFormat format) {
    // Paint copies the whole colour for each pixel, so a sample too many would run past the end of
    // the bitmap.
    Assert(std::ssize(color) == ChannelCount(format));
    return Paint({color, color, color, color}, width, height, format);
}

Bitmap QuarteredBitmap(int32_t width, int32_t height, PixelFormat format) {
    return Paint(QuartersOf(format), width, height, format);
}

Pixel PixelAt(const Bitmap& bitmap, int32_t x, int32_t y) {
    Assert(x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height);
    const ptrdiff_t channels = ChannelCount(bitmap.format);
    return {bitmap.Row(y) + x * channels, bitmap.Row(y) + (x + 1) * channels};
}

std::string Jpeg(const Bitmap& bitmap, double pixelsPerInch) {
    return *EncodeJpeg(bitmap, 95, pixelsPerInch);
}

std::string Png(const Bitmap& bitmap, double pixelsPerInch) {
    return *EncodePng(bitmap, pixelsPerInch);
}

std::pair<Pixel, Pixel> TopCornersOf(int32_t orientation) {
    const Pixel red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};
    // Entry 6 is a quarter turn clockwise: the stored left edge comes to the top, with black on
    // the left and red on the right.
    const std::pair<Pixel, Pixel> corners[] = {{red, green}, {green, red}, {blue, black}, {black, blue},
                                               {red, black}, {black, red}, {blue, green}, {green, blue}};
    return corners[orientation - 1];
}

std::string WithOrientation(std::string jpeg, int32_t orientation) {
    // The segment goes in after the two-byte start marker. Its length, 0x22, is 2 + 6 + 8 + 2 + 12
    // + 4 = 34 bytes and must follow any change. The `s` suffix keeps the zero bytes, at which a C
    // string would end.
    const std::string header = "\xFF\xE1\0\x22"s + "Exif\0\0"s + "MM\0*\0\0\0\x08"s;
    const std::string entry = "\x01\x12\0\x03\0\0\0\x01\0"s + static_cast<char>(orientation) + "\0\0"s;
    return jpeg.insert(2, header + "\0\x01"s + entry + "\0\0\0\0"s);
}

}  // namespace support
