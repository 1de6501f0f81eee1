#pragma once

#include "host/text/composer/Paragraph.h"

namespace host {

/// Stacks lines in one area.
class AreaFiller {
public:
    /// The lines go to the end of `lines`.
    AreaFiller(const TextArea& area, int32_t frameIndex, std::vector<Line>& lines);

    /// Adds the paragraph's lines from that cluster on. Returns the first cluster that found no room.
    size_t Add(Paragraph& paragraph, size_t first, Alignment alignment);
    /// Of a table that found no room: the rows from its top that do, as a story shows the lines that fit. The rest of
    /// the table is left out, and the whole of it stays where it was in the text.
    void AddRowsThatFit(Paragraph& paragraph, Alignment alignment);

    /// Of an area that sizes itself: as wide as its longest line, still in place where the alignment says.
    PMRect FittedBounds(Alignment alignment) const;
    /// Moves the lines to where they belong in the area, which has its final bounds by now.
    void Finish();

private:
    /// What is left to do once the area's width is known.
    struct Pending {
        PMReal width;
        Alignment alignment;
    };

    std::optional<PMReal> BaselineFor(const Paragraph& paragraph, const LineMetrics& metrics) const;
    void Append(const Paragraph& paragraph, Line line, PMReal baseline, const Pending& pending);

    const TextArea& area_;
    PMRect room_;
    int32_t frameIndex_;
    std::vector<Line>& lines_;
    /// One for each of the area's lines.
    std::vector<Pending> pending_;
    bool followsTable_ = false;
};

}  // namespace host
