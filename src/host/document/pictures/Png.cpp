/*
 * Checks, decodes and encodes PNG data in memory through libpng. CheckPng and DecodePng share one
 * path: ReadHeader sets up the source, reads the header and applies the size limits, then ReadRows
 * unpacks the rows on the same Codec, into a bitmap or into nothing. The order matters, because
 * the string_view that TakeBytes shortens carries the position in the data from one step to the
 * next. EncodePng writes through AppendBytes into a string. Library failures come back as the
 * Status of Codec::Run.
 */
#include <algorithm>
#include <csetjmp>

#include <png.h>

#include "host/core/Limits.h"
#include "host/document/pictures/Codecs.h"

namespace host {
namespace {

constexpr double kMetresPerInch = 0.0254;

enum class Direction { kRead, kWrite };

/// Owns the library's state, and turns its way of failing, which is a long jump, into a Status.
class Codec {
public:
    // The library is given `this`, by which Fail finds message_ again, so a Codec must stay where
    // it was made and cannot be copied. Warnings are dropped.
    explicit Codec(Direction direction)
        : direction_(direction),
          state_((direction == Direction::kRead ? png_create_read_struct : png_create_write_struct)(
              PNG_LIBPNG_VER_STRING, this, Fail, [](png_structp, const char*) {})),
          header_(png_create_info_struct(state_)) {
        // One check covers both steps, as the library returns a null header for a null state.
        Assert(header_);
    }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() {
        if (direction_ == Direction::kRead) png_destroy_read_struct(&state_, &header_, nullptr);
        if (direction_ == Direction::kWrite) png_destroy_write_struct(&state_, &header_);
    }

    /// Every call into the library goes through here. A failure jumps out of `calls`, so nothing that lives inside it
    /// may have a destructor.
    Status Run(const auto& calls) {
        // setjmp returns 0 when first called, and 1 when Fail jumps back to it. It is set anew in
        // each Run, because a jump may only go to a function that has not yet returned.
        if (setjmp(png_jmpbuf(state_)) != 0) return Error{"bad PNG data: " + message_};
        calls(state_, header_);
        return {};
    }

private:
    [[noreturn]] static void Fail(png_structp state, const char* message) {
        // The text is copied before the jump, which abandons the stack frames that it may live in.
        static_cast<Codec*>(png_get_error_ptr(state))->message_ = message;
        png_longjmp(state, 1);
    }

    Direction direction_;
    std::string message_;
    png_structp state_;
    png_infop header_;
};

void TakeBytes(png_structp state, png_bytep target, size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(state));
    // png_error does not return, so the copy below runs only when enough bytes are left.
    if (count > unread.size()) png_error(state, "the file is cut off");
    std::copy_n(unread.begin(), count, target);
    unread.remove_prefix(count);
}

void AppendBytes(png_structp state, png_bytep bytes, size_t count) {
    static_cast<std::string*>(png_get_io_ptr(state))->append(reinterpret_cast<const char*>(bytes), count);
}

/// Of the optional chunks only transparency and resolution matter; texts and profiles can unpack to any size.
void SkipNeedlessChunks(png_structp state) {
    // The count of -1 covers unknown chunks and the optional ones the library knows, except tRNS.
    // The resolution chunk is then let back in, so the two calls must keep this order and come
    // before png_read_info.
    png_set_keep_unknown_chunks(state, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(state, PNG_HANDLE_CHUNK_AS_DEFAULT, reinterpret_cast<png_const_bytep>("pHYs"), 1);
}

PixelFormat FormatOf(png_structp state, png_infop header) {
    const int type = png_get_color_type(state, header);
    // Transparency given by a tRNS chunk counts as alpha, because ReadRows expands it into a
    // channel. A palette without it becomes RGB.
    if ((type & PNG_COLOR_MASK_ALPHA) || png_get_valid(state, header, PNG_INFO_tRNS)) return PixelFormat::kRGBA;
    return type == PNG_COLOR_TYPE_GRAY ? PixelFormat::kGray : PixelFormat::kRGB;
}

/// Files count whole pixels per metre, so 300 per inch comes back as 299.9994.
double ResolutionOf(png_structp state, png_infop header) {
    const double exact = png_get_x_pixels_per_meter(state, header) * kMetresPerInch;
    // The tolerance is one pixel per metre, the step between the resolutions a file can state: 72
    // per inch is stored as 2835 and comes back as 72.009, so it becomes 72. A file that states
    // none gives 0, which Picture::FromBytes replaces.
    return std::abs(exact - std::round(exact)) < kMetresPerInch ? std::round(exact) : exact;
}

/// `unread` must last as long as the decoder.
Result<PictureInfo> ReadHeader(Codec& decoder, std::string_view& unread) {
    PictureInfo info{.encoding = PictureEncoding::kPng};
    const Status read = decoder.Run([&](png_structp state, png_infop header) {
        png_set_read_fn(state, &unread, TakeBytes);
        SkipNeedlessChunks(state);
        png_read_info(state, header);
        info.format = FormatOf(state, header);
        info.width = static_cast<int32_t>(png_get_image_width(state, header));
        info.height = static_cast<int32_t>(png_get_image_height(state, header));
        info.pixelsPerInch = ResolutionOf(state, header);
    });
    if (!read) return read.GetError();
    // The limits are checked outside Run, since an Error has a destructor, and before DecodePng
    // allocates a bitmap of this size.
    if (const Status size = CheckPixelCount(info.width, info.height); !size) return size.GetError();
    // Counted in 64 bits: 30000 x 30000 pixels of four channels are 3.6 billion bytes, too many
    // for an int32_t.
    if (const int64_t unpacked = int64_t{info.width} * info.height * ChannelCount(info.format);
        unpacked > limits::kMaxUnpackedPngBytes) {
        return Error{"the PNG is too large when unpacked: " +
                     AgainstTheMost(unpacked, limits::kMaxUnpackedPngBytes, "bytes")};
    }
    return info;
}

/// Without a bitmap, the rows are unpacked and dropped.
Status ReadRows(Codec& decoder, const PictureInfo& info, Bitmap* bitmap) {
    return decoder.Run([&](png_structp state, png_infop header) {
        // These settings bring all kinds of PNG to 8 bits a channel and to the format that
        // FormatOf foretold. Grey with alpha, for one, goes from two channels to four. They take
        // effect with png_read_update_info, so they must come before it.
        png_set_expand(state);
        png_set_scale_16(state);
        if (info.format == PixelFormat::kRGBA) png_set_gray_to_rgb(state);
        const int passes = png_set_interlace_handling(state);
        png_read_update_info(state, header);
        // The bitmap's rows were sized by info.format; more channels than that would write past
        // their ends.
        if (png_get_channels(state, header) != ChannelCount(info.format)) png_error(state, "unusable transparency");

        for (int pass = 0; pass < passes; ++pass) {
            // An interlaced file takes several passes over all rows, each adding pixels to what
            // the earlier ones left in the bitmap, so a row is not complete until the last pass.
            for (int32_t y = 0; y < info.height; ++y) png_read_row(state, bitmap ? bitmap->Row(y) : nullptr, nullptr);
        }
        // Reads on to the closing chunk, so a file cut off after its last row fails too.
        png_read_end(state, nullptr);
    });
}

}  // namespace

Result<PictureInfo> CheckPng(std::string_view bytes) {
    Codec decoder(Direction::kRead);
    auto info = ReadHeader(decoder, bytes);
    if (!info) return info;
    if (const Status read = ReadRows(decoder, *info, nullptr); !read) return read.GetError();
    return info;
}

Result<Bitmap> DecodePng(std::string_view bytes) {
    Codec decoder(Direction::kRead);
    const auto info = ReadHeader(decoder, bytes);
    if (!info) return info.GetError();
    // Made outside Run, because a bitmap has a destructor that a jump would skip.
    Bitmap bitmap = Bitmap::Blank(info->format, info->width, info->height);
    if (const Status read = ReadRows(decoder, *info, &bitmap); !read) return read.GetError();
    return bitmap;
}

Result<std::string> EncodePng(const Bitmap& bitmap, double pixelsPerInch) {
    if (bitmap.format == PixelFormat::kCMYK) return Error{"a PNG cannot be CMYK"};
    const int type = bitmap.format == PixelFormat::kGray  ? PNG_COLOR_TYPE_GRAY
                     : bitmap.format == PixelFormat::kRGB ? PNG_COLOR_TYPE_RGB
                                                          : PNG_COLOR_TYPE_RGB_ALPHA;
    // For 300 per inch this is 11811, which ResolutionOf turns back into 300.
    const auto perMetre = static_cast<png_uint_32>(std::lround(pixelsPerInch / kMetresPerInch));

    std::string bytes;
    const Status written = Codec(Direction::kWrite).Run([&](png_structp state, png_infop header) {
        // The empty flush function is needed: without one, the library would fall back on its own,
        // which takes the string for a C file.
        png_set_write_fn(state, &bytes, AppendBytes, [](png_structp) {});
        png_set_IHDR(state, header, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height), 8,
                     type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_pHYs(state, header, perMetre, perMetre, PNG_RESOLUTION_METER);
        png_write_info(state, header);
        for (int32_t y = 0; y < bitmap.height; ++y) png_write_row(state, bitmap.Row(y));
        png_write_end(state, nullptr);
    });
    if (!written) return written.GetError();
    return bytes;
}

}  // namespace host
