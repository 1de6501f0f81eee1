/*
 * Checks, decodes and encodes JPEG data with libjpeg. Each task owns a Codec, whose Run catches
 * the library's long jumps and returns them as errors. Reading goes through ReadHeader, which
 * refuses unsuitable files before memory for their pixels is taken, and then through ReadRows on
 * the same decoder. Checking unpacks all the data into a single row that is thrown away, while
 * decoding fills a bitmap. Encoding feeds rows to the library and gathers its output in a
 * Destination.
 */
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "host/core/Limits.h"
#include "host/document/pictures/Codecs.h"

namespace host {
namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr uint8_t kPerInch = 1;
constexpr uint8_t kPerCentimetre = 2;

/// Owns the library's state, and turns its way of failing, which is a long jump, into a Status.
template <class State>
class Codec {
public:
    Codec() {
        // jpeg_std_error fills in all the handlers, so the two replacements must come after it.
        // The error manager has to be in place before the library creates its state, since that
        // can fail already.
        state_.err = jpeg_std_error(&errors_);
        state_.client_data = this;
        errors_.error_exit = Fail;
        errors_.emit_message = FailIfPixelsAreLost;
    }
    // The library's state points at this object and its error manager, so a copy would report its
    // failures to the original.
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    // Also runs after a failed or absent creation: the state starts zeroed, and jpeg_destroy skips
    // one without a memory manager.
    ~Codec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&state_)); }

    /// Every call into the library goes through here. A failure jumps out of `calls`, so nothing that lives inside it
    /// may have a destructor.
    Status Run(const auto& calls) {
        // setjmp returns 0 when first called, and 1 when Fail jumps back. The landing place is
        // valid only until Run returns, so a library call made outside would jump into a dead
        // stack frame.
        if (setjmp(landing_) != 0) return Error{std::string("bad JPEG data: ") + message_.data()};
        calls(state_);
        return {};
    }

    const State* operator->() const { return &state_; }

private:
    [[noreturn]] static void Fail(j_common_ptr state) {
        auto& self = *static_cast<Codec*>(state->client_data);
        state->err->format_message(state, self.message_.data());
        std::longjmp(self.landing_, 1);
    }

    /// The library only warns of missing data, and paints it grey. Cameras cause the warnings that are let through.
    static void FailIfPixelsAreLost(j_common_ptr state, int level) {
        constexpr std::array<int, 4> kHarmless{JWRN_EXTRANEOUS_DATA, JWRN_JFIF_MAJOR, JWRN_ADOBE_XFORM,
                                               JWRN_NOT_SEQUENTIAL};
        // The library gives warnings the level -1 and mere traces 0 or more, so traces never fail.
        if (level < 0 && std::ranges::count(kHarmless, state->err->msg_code) == 0) Fail(state);
    }

    State state_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf landing_{};
    std::array<char, JMSG_LENGTH_MAX> message_{};
};

using Decoder = Codec<jpeg_decompress_struct>;

void LimitScans(j_common_ptr state) {
    // A progressive file can pass over the whole picture again with each scan, so a small file
    // could keep the decoder busy for very long. ERREXIT1 ends in Fail, and so in the error that
    // Run returns.
    if (reinterpret_cast<j_decompress_ptr>(state)->input_scan_number > limits::kMaxJpegScans) {
        ERREXIT1(state, JERR_BAD_SCAN_SCRIPT, limits::kMaxJpegScans + 1);
    }
}

void Invert(std::vector<uint8_t>& samples) {
    for (uint8_t& sample : samples) sample = static_cast<uint8_t>(~sample);
}

Exif FindExif(const Decoder& decoder) {
    for (const jpeg_marker_struct* marker = decoder->marker_list; marker; marker = marker->next) {
        // Other kinds of data, such as XMP, use the same marker, so the search goes on until a
        // segment parses as Exif.
        if (auto exif = ParseExif({reinterpret_cast<const char*>(marker->data), marker->data_length})) return *exif;
    }
    return {};
}

Result<PixelFormat> FormatOf(const Decoder& decoder) {
    // Reading the header has already chosen the output: YCbCr comes out as RGB, and YCCK as CMYK.
    switch (decoder->out_color_space) {
        case JCS_GRAYSCALE: return PixelFormat::kGray;
        case JCS_RGB: return PixelFormat::kRGB;
        case JCS_CMYK: return PixelFormat::kCMYK;
        default: return Error{"the JPEG is neither grey, RGB nor CMYK"};
    }
}

Result<PictureInfo> ReadHeader(Decoder& decoder, std::string_view bytes) {
    const Status read = decoder.Run([&](jpeg_decompress_struct& state) {
        jpeg_create_decompress(&state);
        // The library keeps a pointer to the bytes and does not copy them, so they must outlive
        // the reading of the rows.
        jpeg_mem_src(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // Markers are dropped unless asked for, so this has to stand before the header is read.
        jpeg_save_markers(&state, kExifMarker, 0xFFFF);
        jpeg_read_header(&state, TRUE);
    });
    if (!read) return read.GetError();
    if (const Status size = CheckPixelCount(decoder->image_width, decoder->image_height); !size) return size.GetError();
    if (decoder->arith_code) return Error{"a JPEG with arithmetic coding cannot be printed"};
    // A block takes at least one bit. A progressive picture would get its memory before the lack is noticed.
    if (size_t{decoder->image_width} * decoder->image_height / DCTSIZE2 / 8 > bytes.size()) {
        // A picture of 8000 by 8000 pixels has 1,000,000 blocks, and so needs at least 125,000
        // bytes.
        return Error{"bad JPEG data: too short for its size"};
    }
    const auto format = FormatOf(decoder);
    if (!format) return format.GetError();

    const Exif exif = FindExif(decoder);
    PictureInfo info{.encoding = PictureEncoding::kJpeg,
                     .format = *format,
                     .width = static_cast<int32_t>(decoder->image_width),
                     .height = static_cast<int32_t>(decoder->image_height),
                     .pixelsPerInch = exif.pixelsPerInch,
                     .orientation = exif.orientation,
                     .inverted = *format == PixelFormat::kCMYK && decoder->saw_Adobe_marker};
    // A density in the JFIF header takes precedence over the Exif one. Without a unit it gives
    // just the shape of a pixel, and the Exif value stays.
    if (decoder->density_unit == kPerInch) info.pixelsPerInch = decoder->X_density;
    if (decoder->density_unit == kPerCentimetre) info.pixelsPerInch = decoder->X_density * 2.54;
    return info;
}

/// Each row goes `stride` bytes behind the one before.
Status ReadRows(Decoder& decoder, uint32_t shrink, uint8_t* pixels, size_t stride) {
    jpeg_progress_mgr progress{.progress_monitor = LimitScans};
    return decoder.Run([&](jpeg_decompress_struct& state) {
        state.progress = &progress;
        // Must come between reading the header, which resets the scale, and starting, which fixes
        // the size of the output.
        state.scale_denom = shrink;
        jpeg_start_decompress(&state);
        while (state.output_scanline < state.output_height) {
            // With a stride of 0 each row overwrites the one before.
            JSAMPROW row = pixels + state.output_scanline * stride;
            jpeg_read_scanlines(&state, &row, 1);
        }
        jpeg_finish_decompress(&state);
    });
}

void StartEncoding(jpeg_compress_struct& state, const Bitmap& bitmap, int32_t quality, double pixelsPerInch) {
    state.image_width = static_cast<JDIMENSION>(bitmap.width);
    state.image_height = static_cast<JDIMENSION>(bitmap.height);
    state.input_components = ChannelCount(bitmap.format);
    state.in_color_space = bitmap.format == PixelFormat::kGray  ? JCS_GRAYSCALE
                           : bitmap.format == PixelFormat::kRGB ? JCS_RGB
                                                                : JCS_CMYK;
    // The defaults depend on the colour space set above, and would overwrite the quality and
    // header settings made below.
    jpeg_set_defaults(&state);
    jpeg_set_quality(&state, quality, TRUE);
    // Without this header, a CMYK file would have no place for its resolution.
    state.write_JFIF_header = TRUE;
    state.density_unit = kPerInch;
    // The header has 16 bits for the density, and 0 is no valid one: an unknown resolution of 0 is
    // written as 1.
    state.X_density = state.Y_density = static_cast<UINT16>(std::clamp(std::round(pixelsPerInch), 1.0, 65'535.0));
    jpeg_start_compress(&state, TRUE);
}

/// Collects what the encoder writes.
struct Destination : jpeg_destination_mgr {
    Destination()
        : jpeg_destination_mgr{.init_destination = Rewind, .empty_output_buffer = Take, .term_destination = Finish} {}

    static Destination& Of(j_compress_ptr state) { return static_cast<Destination&>(*state->dest); }
    static void Rewind(j_compress_ptr state) {
        Of(state).next_output_byte = reinterpret_cast<JOCTET*>(Of(state).buffer.data());
        Of(state).free_in_buffer = Of(state).buffer.size();
    }
    static boolean Take(j_compress_ptr state) {
        // The library calls this when the buffer is full and expects all of it to be taken. Of
        // 40,000 bytes, two calls take 16,384 each, and Finish appends the last 7,232.
        Of(state).bytes.append(Of(state).buffer.data(), Of(state).buffer.size());
        Rewind(state);
        return TRUE;
    }
    static void Finish(j_compress_ptr state) {
        Of(state).bytes.append(Of(state).buffer.data(), Of(state).buffer.size() - Of(state).free_in_buffer);
    }

    std::array<char, 16'384> buffer{};
    std::string bytes;
};

}  // namespace

Result<PictureInfo> CheckJpeg(std::string_view bytes) {
    Decoder decoder;
    auto info = ReadHeader(decoder, bytes);
    if (!info) return info;

    // At the smallest scale all the data is still unpacked, but hardly any pixel is computed.
    std::vector<uint8_t> row(static_cast<size_t>(info->width * ChannelCount(info->format)));
    // The buffer has room for a row at full width, more than the reduced rows need.
    if (const Status read = ReadRows(decoder, DCTSIZE, row.data(), 0); !read) return read.GetError();
    return info;
}

Result<Bitmap> DecodeJpeg(std::string_view bytes, int32_t longerSide) {
    Decoder decoder;
    const auto info = ReadHeader(decoder, bytes);
    if (!info) return info.GetError();

    // For 4000 by 3000 pixels and a longer side of 900, 8 would leave 500, so it is halved to 4,
    // which leaves 1000.
    int32_t shrink = DCTSIZE;
    while (shrink > 1 && std::max(info->width, info->height) / shrink < longerSide) shrink /= 2;
    // Rounds up as the library does, or its rows would not fit the bitmap's: 4001 pixels shrunk by
    // 4 give 1001.
    Bitmap bitmap =
        Bitmap::Blank(info->format, (info->width + shrink - 1) / shrink, (info->height + shrink - 1) / shrink);
    const Status read = ReadRows(decoder, static_cast<uint32_t>(shrink), bitmap.pixels.data(), bitmap.RowBytes());
    if (!read) return read.GetError();
    // Brings the samples to the bitmap's convention, where 255 is full ink.
    if (info->inverted) Invert(bitmap.pixels);
    return bitmap;
}

Result<std::string> EncodeJpeg(const Bitmap& bitmap, int32_t quality, double pixelsPerInch) {
    // StartEncoding relies on this, since it takes whatever is neither grey nor RGB for CMYK.
    if (bitmap.format == PixelFormat::kRGBA) return Error{"a JPEG cannot be transparent"};
    // This and the row own memory, so they stand outside the call, where a long jump cannot skip
    // their destructors.
    Destination destination;
    std::vector<uint8_t> row(bitmap.RowBytes());
    const Status written = Codec<jpeg_compress_struct>().Run([&](jpeg_compress_struct& state) {
        jpeg_create_compress(&state);
        state.dest = &destination;
        StartEncoding(state, bitmap, quality, pixelsPerInch);
        for (int32_t y = 0; y < bitmap.height; ++y) {
            // Works on a copy, because the inversion must not touch the caller's bitmap.
            std::copy_n(bitmap.Row(y), row.size(), row.begin());
            // Readers expect it of a file with the marker that the library writes.
            if (bitmap.format == PixelFormat::kCMYK) Invert(row);
            JSAMPROW samples = row.data();
            jpeg_write_scanlines(&state, &samples, 1);
        }
        jpeg_finish_compress(&state);
    });
    if (!written) return written.GetError();
    return std::move(destination.bytes);
}

}  // namespace host
