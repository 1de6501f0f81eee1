#pragma once

#include "host/core/Geometry.h"
#include "host/document/Swatch.h"

namespace host {

class Story;

struct TableFormat {
    std::vector<PMReal> columnWidths;
    /// A row grows beyond its height to hold its text.
    std::vector<PMReal> rowHeights;
    PMReal cellInset = 2;
    /// The rules around every cell.
    Paint stroke{kBlackSwatch};
    PMReal strokeWeight = 0.5;
};

/// A grid of cells, each with a story of its own. It is anchored in a story, where it takes a line to itself.
class Table final : public DatabaseObject {
public:
    static constexpr ClassID kBossClass = kTableBoss;

    /// Takes one story without a home for each cell, row by row. Story::TieAnchor anchors the table.
    Table(const UIDRef& self, TableFormat format, UIDList cells);

    const TableFormat& Format() const { return format_; }
    /// The cells' stories, row by row.
    const UIDList& Cells() const { return cells_; }
    /// The story that the table is anchored in.
    Story& GetStory() const;

private:
    friend class Story;

    void DeleteWithCells();

    TableFormat format_;
    UIDList cells_;
    Journalled<UID> story_;
};

}  // namespace host
