#include "labels/text/InlineFrames.h"

#include "foundation/documents/PageItems.h"
#include "foundation/documents/Stories.h"
#include "host/app/Session.h"
#include "host/core/Commands.h"
#include "host/text/Characters.h"
#include "host/text/Font.h"
#include "labels/text/LabelText.h"
#include "labels/text/TextAttributes.h"
#include "labels/text/TextFormatting.h"
#include "labels/text/TextLabels.h"

namespace corvane {
namespace {

void PlaceCaret(Story& story, int32_t position) {
    GetExecutionContextSession().GetSelection().SelectText({story, position, position});
}

/// Taking a line end into the frame would join the lines on either side of it.
TextRange WithoutLineEnd(TextRange range) {
    if (range.Length() > 0 && IsLineEnd(range.story.Text()[range.end - 1])) --range.end;
    return range;
}

bool CanBecomeFrame(const TextRange& range) {
    const bool isOneLineOfText = std::ranges::none_of(
        range.Text().Units(), [](char16_t unit) { return IsLineEnd(unit) || unit == kAnchorCharacter; });
    return range.Length() > 0 && isOneLineOfText && CountComposedLines(range) < 2;
}

PMRect MeasuredBounds(const TextRange& range, const CorvaneTextFormatting& formatting) {
    const auto font = FindFontOrSubstitute(DocumentOf(range.story), formatting.fontFamily, formatting.fontStyle);
    const PMReal width = font ? font->Shape(range.Text().Units()).width : 1;
    const PMReal height = font ? font->Metrics().ascent + font->Metrics().descent : 1;
    return {0, 0, width * formatting.pointSize * formatting.horizontalScale,
            height * formatting.pointSize * formatting.verticalScale};
}

UIDRef NewFrameWithTextOf(const TextRange& range) {
    const CorvaneTextFormatting formatting = ReadTextFormatting(range);
    auto& frame = range.story.GetDataBase().New<Frame>(FrameShape::kRectangle, MeasuredBounds(range, formatting));
    // Starting from the text's own style keeps what the record cannot apply, such as a family that is not installed.
    frame.MakeTextFrame().Append({}, range.story.CharacterRuns().At(range.start));
    SetFrameTextWithFormatting(frame.GetUIDRef(), range.Text(), formatting);
    return frame.GetUIDRef();
}

}  // namespace

UIDRef CreateTextFrameFromText(const TextRange& selection) {
    const TextRange range = WithoutLineEnd(selection);
    PlaceCaret(range.story, range.start);
    if (!CanBecomeFrame(range)) return UIDRef::gNull;

    const UIDRef frame = NewFrameWithTextOf(range);
    // Anchored behind the words, the frame's place holder takes their style and not that of the text before them.
    AnchorItemAsInline(range.story, range.end, frame);
    range.story.Delete(range.start, range.end);
    PlaceCaret(range.story, range.start + 1);
    return frame;
}

void AnchorItemAsInline(Story& story, int32_t position, const UIDRef& item) {
    story.InsertInline(position, item.Get<PageItem>());
}

std::optional<TextRange> DissolveTextLabel(const UIDRef& label, const PMString& text) {
    auto& owner = label.Get<PageItem>().Parent().Get<Story>();
    const auto position = FindInlineLabelInStory(owner, label);
    if (!position) return std::nullopt;

    const CommandSequence sequence;
    // Behind the place holder, for the same reason that it was put behind the words.
    const int32_t length = ApplyFormattedTextToFrame(owner, *GetItemStory(label), *position + 1, text).Length();
    if (DeleteItems(label) != kSuccess) return std::nullopt;
    return TextRange{owner, *position, *position + length};
}

}  // namespace corvane
