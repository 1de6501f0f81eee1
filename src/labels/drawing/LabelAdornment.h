#pragma once

#include "api/Host.h"
#include "host/render/Adornments.h"

namespace corvane {

/// Draws a label's name in a small box against one side of its item; a calendar label's on the calendar icon. In print
/// it does so only when the preference says so.
class CorvaneLabelAdornment final : public CPMUnknown<IAdornmentShape> {
public:
    using CPMUnknown::CPMUnknown;

    DrawOrder GetDrawOrder() const override { return DrawOrder::kInFrontOfItem; }
    void DrawAdornment(PageItem& item, DrawOrder order, IGraphicsPort& port, DrawMode mode) override;
    PMRect GetPaintedAdornmentBounds(PageItem& item, const PMRect& itemBounds, const PMMatrix& transform) override;
};

}  // namespace corvane
