#pragma once

// How plug-ins draw on items and on text.

#include "host/core/Interfaces.h"
#include "host/render/GraphicsPort.h"

namespace host {

/// On a boss that an item lists among its adornments.
class IAdornmentShape : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IADORNMENTSHAPE;

    enum class DrawOrder : uint32_t { kBehindItem = 1, kInFrontOfItem = 256 };

    virtual DrawOrder GetDrawOrder() const = 0;
    /// The port is in the item's own coordinates.
    virtual void DrawAdornment(PageItem& item, DrawOrder order, IGraphicsPort& port, DrawMode mode) = 0;
    /// `itemBounds` grown by what the adornment draws; `transform` maps the item's own coordinates into those of the
    /// bounds. The painter skips an item that reaches the page with none of it.
    virtual PMRect GetPaintedAdornmentBounds(PageItem& item, const PMRect& itemBounds, const PMMatrix& transform) = 0;
};

class ITextAdornment : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTADORNMENT;

    /// 16.16 fixed point. A run's adornments are drawn in rising order: the negative ones behind the line's glyphs.
    virtual int32_t GetDrawPriority() const = 0;
    /// The port is in the run's own coordinates.
    virtual void Draw(IGraphicsPort& port, const GlyphRun& run, const Line& line) = 0;
};

/// On the boss of a plug-in's character attribute, beside the IBoolData that holds its value.
class IAttrReport : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IATTRREPORT;

    /// Adds the bosses of the ITextAdornments that a run with this attribute gets.
    virtual void TellComposition(std::vector<ClassID>& adornments) const = 0;
    /// For lists of a text's attributes.
    virtual void AppendDescription(PMString& description) const = 0;
};

}  // namespace host
