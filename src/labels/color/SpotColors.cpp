/*
 * Finds the spot colors used in a document and replaces them with one CMYK swatch. Both jobs go
 * through ForEachColorUser, which walks the items on the spreads and hands each one either to a
 * function for shapes or, with the stories in its table cells, to one for text. Collecting only
 * reads; replacing first parses the percentages and adds the swatch, then points each spot paint
 * to it.
 */
#include "labels/color/SpotColors.h"

#include <algorithm>
#include <optional>

#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "host/document/Frame.h"
#include "host/document/Story.h"
#include "host/document/Table.h"
#include "labels/color/Swatches.h"
#include "labels/text/TextLabels.h"

namespace corvane {
namespace {

// Null for a paint whose swatch is not found, as well as for one that is not a spot color.
const Swatch* SpotSwatchOf(const IDocument& document, const Paint& paint) {
    const Swatch* swatch = FindSwatchForColorUID(document, paint.swatch);
    return swatch && swatch->Type() == ColorType::kSpot ? swatch : nullptr;
}

// Cells are stories that can hold tables themselves, so the function calls itself for each cell
// and reaches tables at any depth.
void ForStoryAndCells(Story& story, const std::function<void(Story&)>& visit) {
    visit(story);
    for (const UIDRef& table : CollectStoryTables(story)) {
        for (const UIDRef& cell : table.Get<Table>().Cells()) ForStoryAndCells(cell.Get<Story>(), visit);
    }
}

// Whether the stroke and fill of a text frame with an empty story count. Collecting skips them,
// while replacing changes them too.
enum class EmptyTextFrames { kSkip, kAsShapes };

void ForEachColorUser(const IDocument& document, EmptyTextFrames emptyFrames,
                      const std::function<void(Frame&)>& visitShape, const std::function<void(Story&)>& visitText) {
    WalkSpreads(document.Spreads(), [&](const UIDRef& item, ItemKind kind) {
        if (kind == ItemKind::kGroup) return WalkOn::kContinue;
        auto& frame = item.Get<Frame>();
        Story* story = frame.GetStory();
        // An item with text is visited for its text alone; its own stroke and fill are passed
        // over. Without text, an item that is not a text frame is a shape in either mode.
        if (story && story->Length() > 0) {
            ForStoryAndCells(*story, visitText);
        } else if (kind != ItemKind::kTextFrame || (story && emptyFrames == EmptyTextFrames::kAsShapes)) {
            visitShape(frame);
        }
        return WalkOn::kContinue;
    });
}

/// GetAsDouble gives 0 both for a zero and for no number at all.
bool StartsWithNumber(PMString text) {
    // With the zeros made ones, "0" reads as 1 and passes, while a piece without a number still
    // reads as 0 and fails. Only the copy changes, so ParsePercentages later reads the real zero.
    text.ReplaceAll("0", "1");
    return text.GetAsDouble() != 0;
}

std::optional<std::array<double, 4>> ParsePercentages(const PMString& text) {
    K2Vector<PMString> pieces;
    SplitString(text + ",", pieces, u',');
    if (pieces.size() != 4 || !std::ranges::all_of(pieces, StartsWithNumber)) return std::nullopt;

    std::array<double, 4> percentages{};
    std::ranges::transform(pieces, percentages.begin(), &PMString::GetAsDouble);
    return percentages;
}

UID WantedSwatch(IDocument& document, const std::array<double, 4>& percentages) {
    const auto [c, m, y, k] = percentages;
    // The lone closing bracket is part of the name that saved documents hold.
    const PMString name = "[SpotToWantColor] C=" + Decimal(c, 0) + " M=" + Decimal(m, 0) + " Y=" + Decimal(y, 0) +
                          " K=" + Decimal(k, 0) + "]";
    return AddSwatch(document, name, c, m, y, k);
}

}  // namespace

SpotColorList CollectDocumentSpotColors(const IDocument& document) {
    SpotColorList names;
    const auto note = [&](const Paint& paint, int32_t uses) {
        // A name goes in once for each use, so the list holds repeats: one for a stroke, one for a
        // fill and one for each character of text.
        if (const Swatch* spot = SpotSwatchOf(document, paint)) names.insert(names.end(), uses, spot->Name());
    };
    const auto noteShape = [&](const Frame& frame) {
        note(frame.Style().stroke, 1);
        note(frame.Style().fill, 1);
    };
    const auto noteText = [&](const Story& story) {
        int32_t start = 0;
        // Each run gives only its end, so its length is the distance from the end before: runs
        // ending at 5 and 12 count 5 and 7 characters.
        for (const auto& [end, style] : story.CharacterRuns().List())
            note(style->color, end - std::exchange(start, end));
    };
    ForEachColorUser(document, EmptyTextFrames::kSkip, noteShape, noteText);
    return names;
}

ErrorCode SpotToWantColor(IDocument& document, const PMString& cmyk) {
    const auto percentages = ParsePercentages(cmyk);
    // Returns before the document is touched, so a malformed value leaves no swatch behind.
    if (!percentages) return kFailure;

    const UID wanted = WantedSwatch(document, *percentages);
    const auto replace = [&](Paint& paint) {
        // Only the swatch is exchanged; whatever else the paint holds stays.
        if (SpotSwatchOf(document, paint)) paint.swatch = wanted;
    };
    const auto replaceInShape = [&](Frame& frame) {
        replace(frame.EditStyle().stroke);
        replace(frame.EditStyle().fill);
    };
    const auto replaceInText = [&](Story& story) {
        story.Restyle(0, story.Length(), [&](CharacterStyle& style) { replace(style.color); });
    };
    ForEachColorUser(document, EmptyTextFrames::kAsShapes, replaceInShape, replaceInText);
    return kSuccess;
}

}  // namespace corvane
