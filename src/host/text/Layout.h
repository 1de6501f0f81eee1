#pragma once

#include "host/document/Story.h"
#include "host/text/Font.h"

namespace host {

// Coordinates are those of the frame that shows the text, or for a cell's story, start at the cell's top left corner.

/// Glyphs of one character style on one baseline. Text on a path has a run for every cluster. Tabs, anchors and the
/// white space that ends a line belong to no run.
struct GlyphRun {
    std::shared_ptr<const Font> font;
    /// The characters, whose style the story has. The glyphs' clusters are positions in the story too.
    int32_t start = 0;
    int32_t end = 0;
    /// Maps the run's own coordinates, points from the start of its baseline, into the frame's.
    PMMatrix placement;
    /// The size of an em, with the style's scales in it.
    PMReal emWidth = 0;
    PMReal emHeight = 0;
    /// In points.
    PMReal width = 0;
    std::vector<Glyph> glyphs;
};

/// An anchored item or table where the text has put it.
struct PlacedObject {
    UIDRef object;
    /// For an item, maps the coordinates that its transform leads to into the frame's. Unused for a table.
    PMMatrix placement;
    /// For a table, the box of each cell, row by row.
    std::vector<PMRect> cells;
};

struct Line {
    /// With the white space and the break at its end.
    int32_t start = 0;
    int32_t end = 0;
    /// Which of the story's frames shows it.
    int32_t frameIndex = 0;
    PMReal baseline = 0;
    PMReal ascent = 0;
    PMReal descent = 0;
    PMReal leading = 0;
    std::vector<GlyphRun> runs;
    std::vector<PlacedObject> objects;
};

/// Characters that the composer sets as a box, because the face that it sets them in lacks them.
struct MissingGlyph {
    /// The characters of one cluster, which prints as a whole.
    int32_t start = 0;
    int32_t end = 0;
    /// Null on a machine without fonts.
    std::shared_ptr<const Font> font;
};

struct StoryLayout {
    /// Those that found room, in order. An empty story has none.
    std::vector<Line> lines;
    /// Whether anything but white space found no room.
    bool overset = false;
    /// In text order, of the whole story, overset text too: what is shaped to be set is checked as it is shaped. A
    /// character that the composer sets from its face, as nothing (line ends, tabs, anchors and Unicode's
    /// default-ignorable characters) or as one of the face's spaces is not missing.
    std::vector<MissingGlyph> missing;

    /// The line that holds the character; null in overset text.
    const Line* LineAt(int32_t position) const;
    std::span<const Line> LinesInFrame(int32_t frameIndex) const;
};

/// The story's layout, composed anew only if the story, its frames or an anchored object changed since the last call,
/// or its lines were given back. It is good until one of those happens, and never beyond the end of the step of
/// commands in which it was returned. Frames that size themselves get their size here.
const StoryLayout& Compose(Story& story);

/// Gives back the story's composed lines, which the next Compose makes again. Nothing that Compose returned for the
/// story may be held across.
void ForgetLayout(Story& story);

/// So many compositions keep their lines past the end of a step, some 3 MB where they are short labels: a job of some
/// hundred records composes each of its stories once, and a larger one keeps those of its last records and the
/// template's, which every copy uses.
constexpr size_t kHeldCompositions = 4096;

/// Gives back the lines of all but the kHeldCompositions used last, so that a job keeps a bounded number however many
/// stories it composes; the next Compose of one of the others makes them again. The session calls it at the end of
/// each step of commands, where nothing that Compose returned may still be held; during a Compose it does nothing.
void GiveBackLayouts();

}  // namespace host
