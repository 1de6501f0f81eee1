#pragma once

#include <sstream>

#include "host/document/Table.h"
#include "host/text/Layout.h"
#include "support/DocumentBuilder.h"
#include "support/HostTest.h"

namespace host {

/// Every character is 6 points wide. The ascent is 8.3, the descent 3 and the leading 12.
inline CharacterStyle Mono(const std::function<void(CharacterStyle&)>& change = {}) {
    constexpr PMReal kAdvance = 1229.0 / 2048;
    CharacterStyle style{.fontFamily = "Liberation Mono", .pointSize = 10, .horizontalScale = 0.6 / kAdvance};
    if (change) change(style);
    return style;
}

inline PMReal Rounded(PMReal length) {
    return std::round(length * 10) / 10 + 0.0;
}

/// "left,top widthxheight", to a tenth of a point.
inline std::string Dump(const PMRect& box) {
    std::ostringstream out;
    out << Rounded(box.left) << ',' << Rounded(box.top) << ' ' << Rounded(box.Width()) << 'x' << Rounded(box.Height());
    return out.str();
}

/// The lines between bars: the frame if it is not the first, the baseline, each run as "x'text'", and each object's or
/// cell's box in brackets.
inline std::string Dump(Story& story) {
    const StoryLayout& layout = Compose(story);
    std::ostringstream out;
    for (const Line& line : layout.lines) {
        if (line.start > 0) out << " | ";
        if (line.frameIndex > 0) out << '#' << line.frameIndex << ' ';
        out << Rounded(line.baseline) << ':';
        for (const GlyphRun& run : line.runs) {
            out << ' ' << Rounded(run.placement.e) << '\'' << story.Text().Substring(run.start, run.end - run.start)
                << '\'';
        }
        for (const PlacedObject& placed : line.objects) {
            const auto* item = placed.object.Find<PageItem>();
            if (item) out << " [" << Dump(placed.placement.ApplyToBox(item->BoundsInParent())) << ']';
            for (const PMRect& cell : placed.cells) out << " [" << Dump(cell) << ']';
        }
    }
    if (layout.overset) out << (layout.lines.empty() ? "" : " | ") << "overset";
    return out.str();
}

class LayoutTest : public support::HostTest {
protected:
    Story& Text(const PMRect& bounds, const WideString& text, const CharacterStyle& style = Mono()) {
        return *builder_.Text(bounds, text, style).GetStory();
    }

    static Story& Align(Story& story, Alignment alignment) {
        story.RestyleParagraphs(0, story.Length(), [&](ParagraphStyle& style) { style.alignment = alignment; });
        return story;
    }

    support::DocumentBuilder builder_;
};

}  // namespace host
