/*
 * Decides how a picture is stored in a PDF and writes it. Use is called as the picture is placed
 * and raises size_ to the pixels needed there; Embed runs after the pages are painted, when size_
 * is final. A JPEG needed at its own size is copied as it is, one needed at another size is
 * decoded and encoded anew, and other pictures are deflated, with any transparency in a mask
 * image.
 */
#include "host/render/pdf/PdfPicture.h"

#include <algorithm>

namespace host {
namespace {

PdfText ImageEntries(PixelFormat format, int32_t width, int32_t height) {
    PdfText text;
    text << "/Type /XObject /Subtype /Image /BitsPerComponent 8 /Width" << width << "/Height" << height
         << "/ColorSpace";
    switch (format) {
        case PixelFormat::kGray: text << "/DeviceGray"; break;
        // The colour space has no place for alpha; StoreWithoutLoss splits it off before it asks
        // for these entries.
        case PixelFormat::kRGB:
        case PixelFormat::kRGBA: text << "/DeviceRGB"; break;
        case PixelFormat::kCMYK: text << "/DeviceCMYK"; break;
    }
    return text;
}

void PassJpegThrough(const Picture& picture, PdfWriter& writer, PdfReference image) {
    const PictureInfo& info = picture.Info();
    PdfText entries = ImageEntries(info.format, info.width, info.height);
    // One pair for each of four channels, turning a sample of 0 into full ink and one of 255 into
    // none.
    if (info.inverted) entries << "/Decode [1 0 1 0 1 0 1 0]";
    // The bytes go from the picture to the file, and are not held a second time.
    writer.AddStream(image, (entries << "/Filter /DCTDecode").Bytes(), picture.Bytes());
}

Status StoreAsJpeg(const Bitmap& bitmap, const PdfQuality& quality, PdfWriter& writer, PdfReference image) {
    // Embed comes here only when size_ differs from the picture's own size, which takes a
    // resolution limit: without one, Use asks for the full size. So value() has something to
    // return.
    Result<std::string> bytes = EncodeJpeg(bitmap, quality.jpegQuality, quality.maxPixelsPerInch.value());
    if (!bytes) return bytes.GetError();
    const auto picture = Picture::FromBytes(std::move(*bytes));
    if (!picture) return picture.GetError();
    PassJpegThrough(**picture, writer, image);
    return {};
}

/// The channels of an RGBA bitmap from `first` on, as many as `format` has.
Bitmap ChannelsOf(const Bitmap& bitmap, size_t first, PixelFormat format) {
    const auto count = static_cast<size_t>(ChannelCount(format));
    Bitmap part{format, bitmap.width, bitmap.height, std::vector<uint8_t>(bitmap.pixels.size() / 4 * count)};
    for (size_t pixel = 0; pixel < bitmap.pixels.size() / 4; ++pixel) {
        // With `first` 3 and a count of 1, the alpha of pixel 2 goes from byte 11 to byte 2.
        std::copy_n(&bitmap.pixels[pixel * 4 + first], count, &part.pixels[pixel * count]);
    }
    return part;
}

/// `extra` are more entries of the image's dictionary.
void StoreOpaque(const Bitmap& bitmap, PdfWriter& writer, PdfReference image, const PdfText& extra = {}) {
    PdfText entries = ImageEntries(bitmap.format, bitmap.width, bitmap.height);
    entries << extra.Bytes() << "/Filter /FlateDecode";
    writer.AddStream(image, entries.Bytes(),
                     Deflate({reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size()}));
}

void StoreWithoutLoss(const Bitmap& bitmap, PdfWriter& writer, PdfReference image) {
    if (bitmap.format != PixelFormat::kRGBA) return StoreOpaque(bitmap, writer, image);

    // A mask that hides nothing would still make the printer flatten the page.
    const Bitmap alpha = ChannelsOf(bitmap, 3, PixelFormat::kGray);
    PdfText mask;
    if (std::ranges::min(alpha.pixels) != 255) {
        const PdfReference maskImage = writer.Reserve(PdfWriter::Kind::kStream);
        StoreOpaque(alpha, writer, maskImage);
        mask << "/SMask" << maskImage;
    }
    StoreOpaque(ChannelsOf(bitmap, 0, PixelFormat::kRGB), writer, image, mask);
}

}  // namespace

void PdfPicture::Use(const PMMatrix& toPage) {
    PixelSize needed{picture_->Info().width, picture_->Info().height};
    if (quality_.maxPixelsPerInch) {
        // At 300 pixels per inch and 72 points per inch this is about 4.17, so a picture 144
        // points wide spans 600 pixels.
        const double pixelsPerPoint = *quality_.maxPixelsPerInch / kPointsPerInch;
        needed = PixelsNeeded(*picture_, toPage.Then(PMMatrix::Scaling(pixelsPerPoint, pixelsPerPoint)));
    }
    // Each side keeps its own maximum: uses of 600 by 200 and of 300 by 400 pixels leave 600 by
    // 400.
    size_ = {std::max(size_.width, needed.width), std::max(size_.height, needed.height)};
}

Status PdfPicture::Embed(PdfWriter& writer, PdfReference image) const {
    const PictureInfo& info = picture_->Info();
    const bool isJpeg = info.encoding == PictureEncoding::kJpeg;
    // Copying the bytes spares the picture a second lossy compression.
    if (isJpeg && size_ == PixelSize{info.width, info.height}) {
        PassJpegThrough(*picture_, writer, image);
        return {};
    }

    const Result<Bitmap> bitmap = DecodeAt(*picture_, size_);
    if (!bitmap) return bitmap.GetError();
    if (isJpeg) return StoreAsJpeg(*bitmap, quality_, writer, image);
    StoreWithoutLoss(*bitmap, writer, image);
    return {};
}

}  // namespace host
