#pragma once

#include <map>
#include <memory>

#include <cairo.h>

#include "host/render/GraphicsPort.h"
#include "host/render/PicturePlacement.h"

namespace host {

/// Paints on pixels, which are transparent to begin with. Its coordinates start out as pixels too.
class PixelPort final : public IGraphicsPort {
public:
    explicit PixelPort(PixelSize size);

    void Save() override;
    void Restore() override;
    void Transform(const PMMatrix& map) override;
    void Clip(const Path& path) override;
    void Fill(const Path& path, const Ink& ink) override;
    void Stroke(const Path& path, const Pen& pen, const Ink& ink) override;
    void ShowGlyphs(const GlyphRun& run, const WideString& text, const Ink& ink) override;
    void DrawPicture(const std::shared_ptr<const Picture>& picture, const PMRect& box) override;
    void DrawQRCode(const QRCode& code, const PMRect& box) override;

    /// What has been painted, in RGB or RGBA, or the first thing that went wrong.
    Result<Bitmap> Pixels(PixelFormat format) const;

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    static Surface NewSurface(PixelSize size);
    /// At least what is needed, and one of few, so that a picture is not decoded again for each of its frames.
    PixelSize SizeFor(const std::shared_ptr<const Picture>& picture, PixelSize needed) const;
    /// Null for a picture that cannot be decoded.
    cairo_surface_t* SurfaceOf(const std::shared_ptr<const Picture>& picture, PixelSize size);
    void AddPath(const Path& path, const PMMatrix& map = {});
    void SetInk(const Ink& ink);

    Surface surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
    std::map<std::pair<std::shared_ptr<const Picture>, PixelSize>, Surface> pictures_;
    int64_t picturePixels_ = 0;
    Status status_;
};

}  // namespace host
