#include "host/render/pdf/PdfPicture.h"

#include <algorithm>

#include <qpdf/Pipeline.hh>

namespace host {
namespace {

PdfObject ImageDictionary(PixelFormat format, int32_t width, int32_t height) {
    PdfText text;
    text << "<< /Type /XObject /Subtype /Image /BitsPerComponent 8 /Width" << width << "/Height" << height
         << "/ColorSpace";
    switch (format) {
        case PixelFormat::kGray: text << "/DeviceGray"; break;
        case PixelFormat::kRGB:
        case PixelFormat::kRGBA: text << "/DeviceRGB"; break;
        case PixelFormat::kCMYK: text << "/DeviceCMYK"; break;
    }
    return ParseObject(text << ">>");
}

void PassJpegThrough(const std::shared_ptr<const Picture>& picture, PdfObject stream) {
    const PictureInfo& info = picture->Info();
    stream.replaceDict(ImageDictionary(info.format, info.width, info.height));
    if (info.inverted) stream.getDict().replaceKey("/Decode", PdfObject::parse("[1 0 1 0 1 0 1 0]"));

    // The bytes go from the picture to the file, and are not held a second time.
    const auto provide = [picture](Pipeline* pipeline) {
        pipeline->writeString(picture->Bytes());
        pipeline->finish();
    };
    stream.replaceStreamData(provide, PdfObject::newName("/DCTDecode"), PdfObject::newNull());
}

Status StoreAsJpeg(const Bitmap& bitmap, const PdfQuality& quality, const PdfObject& stream) {
    Result<std::string> bytes = EncodeJpeg(bitmap, quality.jpegQuality, quality.maxPixelsPerInch.value());
    if (!bytes) return bytes.GetError();
    const auto picture = Picture::FromBytes(std::move(*bytes));
    if (!picture) return picture.GetError();
    PassJpegThrough(*picture, stream);
    return {};
}

/// The channels of an RGBA bitmap from `first` on, as many as `format` has.
Bitmap ChannelsOf(const Bitmap& bitmap, size_t first, PixelFormat format) {
    const auto count = static_cast<size_t>(ChannelCount(format));
    Bitmap part{format, bitmap.width, bitmap.height, std::vector<uint8_t>(bitmap.pixels.size() / 4 * count)};
    for (size_t pixel = 0; pixel < bitmap.pixels.size() / 4; ++pixel) {
        std::copy_n(&bitmap.pixels[pixel * 4 + first], count, &part.pixels[pixel * count]);
    }
    return part;
}

void StoreOpaque(const Bitmap& bitmap, PdfObject stream) {
    stream.replaceDict(ImageDictionary(bitmap.format, bitmap.width, bitmap.height));
    SetDeflatedData(stream, Deflate({reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size()}));
}

void StoreWithoutLoss(QPDF& pdf, const Bitmap& bitmap, PdfObject stream) {
    if (bitmap.format != PixelFormat::kRGBA) return StoreOpaque(bitmap, stream);

    StoreOpaque(ChannelsOf(bitmap, 0, PixelFormat::kRGB), stream);
    // A mask that hides nothing would still make the printer flatten the page.
    const Bitmap alpha = ChannelsOf(bitmap, 3, PixelFormat::kGray);
    if (std::ranges::min(alpha.pixels) == 255) return;
    const PdfObject mask = pdf.newStream();
    StoreOpaque(alpha, mask);
    stream.getDict().replaceKey("/SMask", mask);
}

}  // namespace

void PdfPicture::Use(const PMMatrix& toPage) {
    PixelSize needed{picture_->Info().width, picture_->Info().height};
    if (quality_.maxPixelsPerInch) {
        const double pixelsPerPoint = *quality_.maxPixelsPerInch / kPointsPerInch;
        needed = PixelsNeeded(*picture_, toPage.Then(PMMatrix::Scaling(pixelsPerPoint, pixelsPerPoint)));
    }
    size_ = {std::max(size_.width, needed.width), std::max(size_.height, needed.height)};
}

Status PdfPicture::Embed(QPDF& pdf, const PdfObject& stream) const {
    const PictureInfo& info = picture_->Info();
    const bool isJpeg = info.encoding == PictureEncoding::kJpeg;
    if (isJpeg && size_ == PixelSize{info.width, info.height}) {
        PassJpegThrough(picture_, stream);
        return {};
    }

    const Result<Bitmap> bitmap = DecodeAt(*picture_, size_);
    if (!bitmap) return bitmap.GetError();
    if (isJpeg) return StoreAsJpeg(*bitmap, quality_, stream);
    StoreWithoutLoss(pdf, *bitmap, stream);
    return {};
}

}  // namespace host
