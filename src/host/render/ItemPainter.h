#pragma once

#include <span>
#include <string>

#include "host/core/Files.h"
#include "host/render/Adornments.h"

namespace host {

class Frame;
class Table;

/// What the pages should have shown but could not.
struct Omissions {
    /// The last frame of each story whose text did not all find room.
    UIDList oversetFrames;
    std::vector<IDFile> missingFiles;
};

/// Paints items with all that they hold. The port is in the coordinates of the item's parent.
class ItemPainter {
public:
    ItemPainter(IGraphicsPort& port, DrawMode mode) : port_(port), mode_(mode) {}

    void PaintItem(PageItem& item);
    /// Paints a top-level item, unless the port shows again an earlier one that looks the same.
    void PaintTopLevelItem(PageItem& item);

    const Omissions& GetOmissions() const { return omissions_; }

private:
    enum class Side { kBehindGlyphs, kInFrontOfGlyphs };

    void PaintAdornments(PageItem& item, IAdornmentShape::DrawOrder order);
    void PaintFrame(const Frame& frame);
    void PaintGraphic(const Graphic& graphic);
    void PaintStory(Story& story, const Frame& frame);
    void PaintLine(const Story& story, const Line& line);
    void PaintTextAdornments(const Story& story, const Line& line, Side side);
    void PaintAnchored(const PlacedObject& placed);
    void PaintTable(const Table& table, std::span<const PMRect> cells);

    IGraphicsPort& port_;
    DrawMode mode_;
    Omissions omissions_;
    /// Room for the look of the top-level item being painted.
    std::string look_;
};

/// Whether painting the item may touch `area`, which is in the coordinates of its parent.
bool Reaches(PageItem& item, const PMRect& area);

}  // namespace host
