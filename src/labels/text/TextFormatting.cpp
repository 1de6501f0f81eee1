#include "labels/text/TextFormatting.h"

#include "foundation/documents/Stories.h"
#include "host/document/Document.h"
#include "host/text/Font.h"
#include "labels/text/TextAttributes.h"

namespace corvane {
namespace {

void TakeIfPositive(PMReal& attribute, PMReal value) {
    if (value > kEpsilon) attribute = value;
}

}  // namespace

CorvaneTextFormatting ReadTextFormatting(const TextRange& range) {
    const CharacterStyle style = range.story.CharacterRuns().At(range.start);
    return {
        .fontFamily = style.fontFamily,
        .fontStyle = style.fontStyle,
        .pointSize = style.pointSize,
        .kerning = style.kerning,
        .leading = GetComposedLineLeading(range.story, range.start).value_or(style.EffectiveLeading()),
        .horizontalScale = style.horizontalScale,
        .verticalScale = style.verticalScale,
        .textColor = style.color,
    };
}

void ApplyTextFormatting(const TextRange& range, const CorvaneTextFormatting& formatting) {
    ApplyFont(range, formatting.fontFamily, formatting.fontStyle);
    range.story.Restyle(range.start, range.end, [&](CharacterStyle& style) {
        TakeIfPositive(style.pointSize, formatting.pointSize);
        style.kerning = formatting.kerning;
        TakeIfPositive(style.leading, formatting.leading);
        TakeIfPositive(style.horizontalScale, formatting.horizontalScale);
        TakeIfPositive(style.verticalScale, formatting.verticalScale);
        if (formatting.textColor.swatch != kInvalidUID) style.color = formatting.textColor;
    });
}

void ApplyFont(const TextRange& range, const PMString& family, const PMString& style) {
    if (family.empty()) return;
    const std::vector<PMString> faces = FontStylesOf(DocumentOf(range.story), family);
    if (faces.empty()) return;

    const auto face = std::ranges::find_if(faces, [&](const PMString& name) { return name.EqualsIgnoringCase(style); });
    range.story.Restyle(range.start, range.end, [&](CharacterStyle& characters) {
        characters.fontFamily = family;
        if (face != faces.end()) characters.fontStyle = *face;
    });
}

void ApplySingleTextAttribute(const TextRange& range, Alignment alignment) {
    range.story.RestyleParagraphs(range.start, range.end, [&](ParagraphStyle& style) { style.alignment = alignment; });
}

void SetTextFrameIntProperty(Frame& frame, VerticalAlignment alignment) {
    frame.EditTextOptions().verticalAlignment = alignment;
}

ErrorCode SetFrameTextWithFormatting(const UIDRef& frame, const WideString& text,
                                     const CorvaneTextFormatting& formatting) {
    Story* story = GetItemStory(frame);
    if (!story) return kFailure;

    frame.Get<Frame>().EditTextOptions().autoSize = AutoSize::kWidth;
    story->Insert(0, text);
    ApplyTextFormatting(TextRange::Whole(*story), formatting);
    return kSuccess;
}

}  // namespace corvane
