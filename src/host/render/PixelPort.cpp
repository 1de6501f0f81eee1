/*
 * Draws paths, glyphs, pictures and QR codes into an in-memory cairo surface and hands the result
 * out as a bitmap. Shapes are gathered with AddPath, and the cairo fill, stroke or clip that
 * follows uses the path up, so the next call starts with an empty one. Pictures are decoded into
 * cached surfaces that serve as the source of a fill. Drawing calls return nothing: a failed
 * decode is kept in status_, cairo keeps its own error, and Pixels reports them at the end.
 */
#include "host/render/PixelPort.h"

#include <algorithm>
#include <span>

#include "host/core/Limits.h"
#include "host/render/ColorConversion.h"
#include "host/render/QRSymbol.h"

namespace host {
namespace {

/// The longest side of a cairo surface.
constexpr int32_t kMaxSide = 32'767;

/// A word for each pixel: alpha in the top byte, then red, green and blue, premultiplied. Such rows have no padding.
std::span<uint32_t> WordsOf(cairo_surface_t* surface) {
    // Cairo may still hold drawing back, so it must be flushed before the memory is read or
    // written directly.
    cairo_surface_flush(surface);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<size_t>(cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface))};
}

/// The bitmap is grey, RGB or RGBA.
void Pack(const Bitmap& bitmap, std::span<uint32_t> words) {
    const int32_t channels = ChannelCount(bitmap.format);
    const uint8_t* pixel = bitmap.pixels.data();
    for (uint32_t& word : words) {
        const uint32_t alpha = bitmap.format == PixelFormat::kRGBA ? pixel[3] : 255;
        // The alpha goes in first and the three shifts carry it to the top byte. The remainder
        // makes grey repeat its single channel. A light of 200 under alpha 128 is stored as (25600
        // + 127) / 255 = 100.
        word = alpha;
        for (int32_t light = 0; light < 3; ++light) word = word << 8 | (pixel[light % channels] * alpha + 127) / 255;
        pixel += channels;
    }
}

/// The bitmap is RGB or RGBA.
void Unpack(std::span<const uint32_t> words, Bitmap& bitmap) {
    const bool keepsAlpha = bitmap.format == PixelFormat::kRGBA;
    bitmap.pixels.resize(words.size() * static_cast<size_t>(ChannelCount(bitmap.format)));
    uint8_t* sample = bitmap.pixels.data();
    for (const uint32_t word : words) {
        const uint32_t alpha = word >> 24;
        // Divides the alpha back out: 100 under alpha 128 becomes (25500 + 64) / 128 = 199, so a
        // light of 200 need not return exactly. Alpha 0 is passed through, since it cannot be a
        // divisor.
        for (const int32_t shift : {16, 8, 0}) {
            const uint32_t light = word >> shift & 255;
            *sample++ = static_cast<uint8_t>(alpha == 255 || alpha == 0 ? light : (light * 255 + alpha / 2) / alpha);
        }
        if (keepsAlpha) *sample++ = static_cast<uint8_t>(alpha);
    }
}

}  // namespace

PixelPort::PixelPort(PixelSize size)
    : surface_(NewSurface(size)), cairo_(cairo_create(surface_.get()), cairo_destroy) {}

PixelPort::Surface PixelPort::NewSurface(PixelSize size) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy};
}

void PixelPort::Save() {
    cairo_save(cairo_.get());
}

void PixelPort::Restore() {
    cairo_restore(cairo_.get());
}

void PixelPort::Transform(const PMMatrix& map) {
    // A map that flattens everything shows nothing, where cairo would give up the whole page.
    if (!map.IsInvertible()) return Clip({});
    // Cairo applies the new map to coordinates first and the maps set before it afterwards, so
    // nested calls work from the outside in.
    const cairo_matrix_t matrix{map.a, map.b, map.c, map.d, map.e, map.f};
    cairo_transform(cairo_.get(), &matrix);
}

void PixelPort::Clip(const Path& path) {
    AddPath(path);
    cairo_clip(cairo_.get());
}

void PixelPort::Fill(const Path& path, const Ink& ink) {
    AddPath(path);
    SetInk(ink);
    cairo_fill(cairo_.get());
}

void PixelPort::Stroke(const Path& path, const Pen& pen, const Ink& ink) {
    AddPath(path);
    SetInk(ink);
    cairo_set_line_width(cairo_.get(), pen.width);
    // One dash length stands for gaps of the same length too; a count of zero gives a solid line.
    cairo_set_dash(cairo_.get(), &pen.dash, pen.dash > 0 ? 1 : 0, 0);
    cairo_stroke(cairo_.get());
}

void PixelPort::ShowGlyphs(const GlyphRun& run, const WideString& /*text*/, const Ink& ink) {
    // Outlines and glyph offsets are both in ems, so the offset is added before scaling and
    // placing.
    const PMMatrix fromEms = PMMatrix::Scaling(run.emWidth, run.emHeight).Then(run.placement);
    for (const Glyph& glyph : run.glyphs) {
        AddPath(run.font->Outline(glyph.id), PMMatrix::Translation(glyph.x, glyph.y).Then(fromEms));
    }
    SetInk(ink);
    cairo_fill(cairo_.get());
}

void PixelPort::DrawPicture(const std::shared_ptr<const Picture>& picture, const PMRect& box) {
    const SavedPortState saved(*this);
    Transform(PlacementIn(box, *picture));
    cairo_matrix_t toPixels;
    cairo_get_matrix(cairo_.get(), &toPixels);
    const PixelSize needed = PixelsNeeded(*picture, {toPixels.xx, toPixels.yx, toPixels.xy, toPixels.yy});
    const PixelSize size = SizeFor(picture, needed);
    cairo_surface_t* source = SurfaceOf(picture, size);
    if (!source) return;

    // Cairo fixes path points in surface pixels as they are added, so the square keeps its place
    // when the next line switches to the units of the decoded pixels for the source.
    AddPath(Path::Rectangle(kUnitSquare));
    Transform(PMMatrix::Scaling(1.0 / size.width, 1.0 / size.height));
    cairo_set_source_surface(cairo_.get(), source, 0, 0);
    // Otherwise the outermost pixels would fade into nothing.
    cairo_pattern_set_extend(cairo_get_source(cairo_.get()), CAIRO_EXTEND_PAD);
    cairo_fill(cairo_.get());
}

void PixelPort::DrawQRCode(const QRCode& code, const PMRect& box) {
    const QRSymbol symbol = QRSymbol::Of(code);
    const SavedPortState saved(*this);
    Transform(PMMatrix::Mapping(symbol.bounds.Bounds(), box));
    Fill(Path::Rectangle(symbol.bounds.Bounds()), {QRSymbol::kLight});
    for (const ModuleRectangle& modules : symbol.dark) AddPath(Path::Rectangle(modules.Bounds()));
    SetInk({QRSymbol::kDark});
    cairo_fill(cairo_.get());
}

Result<Bitmap> PixelPort::Pixels(PixelFormat format) const {
    if (!status_) return status_.GetError();
    // Cairo's first error sticks and turns later drawing into no-ops, so one check here covers the
    // whole painting.
    if (const cairo_status_t status = cairo_status(cairo_.get()); status != CAIRO_STATUS_SUCCESS) {
        return Error{std::string("the spread cannot be drawn: ") + cairo_status_to_string(status)};
    }
    Bitmap bitmap{format, cairo_image_surface_get_width(surface_.get()),
                  cairo_image_surface_get_height(surface_.get())};
    Unpack(WordsOf(surface_.get()), bitmap);
    return bitmap;
}

PixelSize PixelPort::SizeFor(const std::shared_ptr<const Picture>& picture, PixelSize needed) const {
    const auto cut = [](PixelSize size) {
        return PixelSize{std::min(size.width, kMaxSide), std::min(size.height, kMaxSide)};
    };
    // An empty size sorts before any cached one, so this lands on the picture's first entry if it
    // has one.
    const auto known = pictures_.lower_bound({picture, {}});
    const bool isFirst = known == pictures_.end() || known->first.first != picture;
    if (isFirst || pictures_.contains({picture, cut(needed)})) return cut(needed);

    // Once a picture has a cached size, a new one is found by halving the full size while it still
    // covers the need, so nearby sizes share a surface: 4000 x 3000 needed at 900 x 600 gives 1000
    // x 750.
    PixelSize size{picture->Info().width, picture->Info().height};
    while (size.width / 2 >= needed.width && size.height / 2 >= needed.height) size = {size.width / 2, size.height / 2};
    return cut(size);
}

cairo_surface_t* PixelPort::SurfaceOf(const std::shared_ptr<const Picture>& picture, PixelSize size) {
    if (const auto known = pictures_.find({picture, size}); known != pictures_.end()) return known->second.get();

    const int64_t pixels = int64_t{size.width} * size.height;
    // Going over the budget empties the whole cache and restarts the count with this picture, so a
    // pointer returned earlier must not be kept across calls.
    if ((picturePixels_ += pixels) > limits::kMaxPixels) {
        pictures_.clear();
        picturePixels_ = pixels;
    }
    Result<Bitmap> bitmap = DecodeAt(*picture, size);
    if (!bitmap) {
        if (status_) status_ = bitmap.GetError();
        return nullptr;
    }
    if (bitmap->format == PixelFormat::kCMYK) *bitmap = ToRGB(*bitmap);

    cairo_surface_t* surface = pictures_.emplace(std::pair(picture, size), NewSurface(size)).first->second.get();
    Pack(*bitmap, WordsOf(surface));
    // Cairo must be told that the pixels were changed without its own drawing calls.
    cairo_surface_mark_dirty(surface);
    return surface;
}

void PixelPort::AddPath(const Path& path, const PMMatrix& map) {
    cairo_t* cairo = cairo_.get();
    for (const Path::Segment& segment : path.Segments()) {
        const PMPoint first = map.Apply(segment.points[0]);
        const PMPoint second = map.Apply(segment.points[1]);
        const PMPoint third = map.Apply(segment.points[2]);
        switch (segment.verb) {
            case Path::Verb::kMove: cairo_move_to(cairo, first.x, first.y); break;
            case Path::Verb::kLine: cairo_line_to(cairo, first.x, first.y); break;
            case Path::Verb::kCurve:
                cairo_curve_to(cairo, first.x, first.y, second.x, second.y, third.x, third.y);
                break;
            case Path::Verb::kClose: cairo_close_path(cairo); break;
        }
    }
}

void PixelPort::SetInk(const Ink& ink) {
    const std::array<double, 4> lights = ToRGB(ink.color.Tinted(ink.tint)).components;
    cairo_set_source_rgb(cairo_.get(), lights[0], lights[1], lights[2]);
}

}  // namespace host
