/*
 * Reads an item's text and the style of its first character into the form that the web service
 * takes. An item is first resolved to a story, on its outline or in its frame, and the style and
 * the web text are then read from that story separately. GetFrameText and GetPathText skip the
 * conversion and return the stored characters. Functions that take an item or a story pointer
 * accept a missing story and answer with empty values or false.
 */
#include "labels/text/StyledText.h"

#include "foundation/Global.h"
#include "foundation/Helpers.h"
#include "foundation/documents/Stories.h"
#include "host/render/ColorConversion.h"
#include "labels/color/Swatches.h"
#include "labels/text/TextAttributes.h"
#include "labels/text/TextLabels.h"

namespace corvane {
namespace {

/// What the service is told of text that names no family.
constexpr char kUnnamedFont[] = "Arial Unicode MS";

// The search set has to cover each character that the two calls below are meant to change; text
// holding only one that is absent from it would return early, unconverted.
WideString ForTheWeb(const TextRange& range) {
    WideString text = range.Text();
    // Most texts are one line without nested styles, and looking costs less than replacing nothing.
    if (text.Units().find_first_of(u"\x03\r\n") == std::u16string::npos) return text;
    RemoveEndNestedStyleChars(text);
    LineBreaksToBr(text);
    return text;
}

/// The service knows tints of CMYK colours only, and no Lab.
Color ServiceColor(const IDocument& document, const Paint& paint) {
    const Swatch* swatch = FindSwatchForColorUID(document, paint.swatch);
    // A paint whose swatch is not found is reported as black too.
    if (!swatch || swatch->GetColor().space == ColorSpace::kLab) return Color::RGB(0, 0, 0);
    return swatch->GetColor().space == ColorSpace::kCMYK ? swatch->GetColor().Tinted(paint.tint) : swatch->GetColor();
}

StyledText StyledTextOf(Story* story) {
    StyledText styled = GetStoryStyle(story);
    if (story) styled.text = GetStoryWebText(*story);
    return styled;
}

PMString TextOf(const Story* story) {
    return story ? story->Text() : WideString();
}

}  // namespace

// The text stays empty here. A story without a family gets the substitute name, whereas a null
// story leaves even the font empty.
StyledText GetStoryStyle(Story* story) {
    if (!story) return {};
    const TextRange range = TextRange::Whole(*story);
    const PMString family = GetTextAttributeString(range, &CharacterStyle::fontFamily);
    return {
        .font = family.empty() ? kUnnamedFont : family,
        .style = GetTextAttributeString(range, &CharacterStyle::fontStyle),
        .color = ServiceColor(DocumentOf(*story), GetTextAttributePaint(range, &CharacterStyle::color)),
        .size = GetTextAttributeReal(range, &CharacterStyle::pointSize),
        .leading = story->CharacterRuns().At(0).EffectiveLeading(),
        .kerning = GetTextAttributeReal(range, &CharacterStyle::kerning),
        .hAlign = GetParagraphAlignment(range),
    };
}

// Joins the stretches between labels with the marked label names. With an anchor at 2 in a story
// of 5 characters, it takes 0 to 2, then the marked name, then 3 to 5. This relies on records that
// come in ascending order of anchorIndex. Names are added after the conversion, so their
// characters do not pass through ForTheWeb.
PMString GetStoryWebText(Story& story) {
    const Global& global = Global::Instance();
    PMString text;
    int32_t copied = 0;
    for (const TextLabelRecord& label : CollectTextLabelRecords(TextRange::Whole(story))) {
        // The anchor of a skipped label is not cut out; it stays in the next stretch that is
        // copied.
        if (label.labelText.empty()) continue;
        text += ForTheWeb({story, copied, label.anchorIndex});
        AppendWideStringMapped(global.GetLabelOpenMarker() + label.labelName + global.GetLabelCloseMarker(), text);
        // Steps over the anchor character, which the name replaces. It also makes copied at least
        // 1, so 0 below can only mean that no label was written.
        copied = label.anchorIndex + 1;
    }
    // A text without labels is taken whole, without a copy to join.
    if (copied == 0) return ForTheWeb(TextRange::Whole(story));
    return std::move(text) + ForTheWeb({story, copied, story.Length()});
}

Story* GetDescribedStory(const UIDRef& item) {
    Story* onPath = GetItemPathStory(item);
    return onPath ? onPath : GetItemStory(item);
}

std::string StyledText::ColorText() const {
    const Color rgb = ToRGB(color);
    std::string rgbText = "rgb(";
    for (size_t index = 0; index < 3; ++index) {
        if (index > 0) rgbText += ',';
        // Components run from 0 to 1 and are rounded, not cut off: 0.5 gives 127.5 and so 128.
        rgbText += std::to_string(std::lround(rgb.components[index] * 255));
    }
    return rgbText += ')';
}

StyledText GetFrameStyledText(const UIDRef& item) {
    return StyledTextOf(GetDescribedStory(item));
}

StyledText GetPathStyledText(const UIDRef& item) {
    return StyledTextOf(GetItemPathStory(item));
}

bool IsFrameTextMultiLine(const UIDRef& item) {
    Story* story = GetDescribedStory(item);
    return story && CountComposedLines(TextRange::Whole(*story)) >= 2;
}

PMString GetFrameText(const UIDRef& item) {
    return GetItemPathStory(item) ? GetPathText(item) : TextOf(GetItemStory(item));
}

PMString GetPathText(const UIDRef& item) {
    return TextOf(GetItemPathStory(item));
}

// Only the markers go; a name between them stays as plain text.
PMString StripLabelMarkers(PMString text) {
    text.ReplaceAll(Global::Instance().GetLabelOpenMarker(), {});
    text.ReplaceAll(Global::Instance().GetLabelCloseMarker(), {});
    return text;
}

}  // namespace corvane
