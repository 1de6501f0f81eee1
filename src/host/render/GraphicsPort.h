#pragma once

#include <string>
#include <string_view>

#include "host/core/Path.h"
#include "host/document/Graphic.h"
#include "host/document/Swatch.h"
#include "host/document/pictures/Picture.h"
#include "host/text/Layout.h"

namespace host {

/// A colour as it goes on paper.
struct Ink {
    Color color;
    /// The name of a spot ink, of which `color` is the look at full strength. Empty for process colour.
    PMString spotName;
    /// Percent.
    double tint = 100;
};

struct Pen {
    PMReal width = 1;
    /// The length of dashes and of the gaps between them; 0 draws a solid line.
    PMReal dash = 0;
};

/// What a page is painted on, be it PDF or pixels. Coordinates are points, y downwards, under the current transform.
class IGraphicsPort {
public:
    virtual ~IGraphicsPort() = default;

    /// The transform and the clip; see SavedPortState.
    virtual void Save() = 0;
    virtual void Restore() = 0;
    /// `map` applies to what is drawn from now on, before the transform so far.
    virtual void Transform(const PMMatrix& map) = 0;
    virtual void Clip(const Path& path) = 0;

    virtual void Fill(const Path& path, const Ink& ink) = 0;
    virtual void Stroke(const Path& path, const Pen& pen, const Ink& ink) = 0;
    /// The run goes where its placement says. `text` is what its positions and clusters refer to.
    virtual void ShowGlyphs(const GlyphRun& run, const WideString& text, const Ink& ink) = 0;
    /// Each is drawn upright and fills the box.
    virtual void DrawPicture(const std::shared_ptr<const Picture>& picture, const PMRect& box) = 0;
    virtual void DrawQRCode(const QRCode& code, const PMRect& box) = 0;

    /// Comes before a top-level item is painted. `look` holds all that its painting depends on, or is empty when that
    /// cannot be told. A port that kept the painting of an item of the same look in the same place may show it again
    /// and answer true: then nothing of the item is painted. Otherwise the item is painted next.
    virtual bool ShowAgain(std::string_view look) {
        static_cast<void>(look);
        return false;
    }

    /// One line of text whose baseline starts at `origin`.
    void ShowText(const WideString& text, const std::shared_ptr<const Font>& font, PMReal size, PMPoint origin,
                  const Ink& ink);
};

class SavedPortState {
public:
    explicit SavedPortState(IGraphicsPort& port) : port_(port) { port_.Save(); }
    SavedPortState(const SavedPortState&) = delete;
    SavedPortState& operator=(const SavedPortState&) = delete;
    ~SavedPortState() { port_.Restore(); }

private:
    IGraphicsPort& port_;
};

/// Printing leaves out the layers that do not print, and adornments decide for themselves.
enum class DrawMode { kScreen, kPrint };

}  // namespace host
