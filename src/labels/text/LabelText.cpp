#include "labels/text/LabelText.h"

#include <unicode/utf16.h>

#include "api/StringKeys.h"
#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/Stories.h"
#include "host/text/Characters.h"
#include "host/text/Layout.h"
#include "labels/color/Swatches.h"
#include "labels/text/StyledText.h"
#include "labels/text/TextAttributes.h"
#include "labels/text/TextFitting.h"
#include "labels/text/TextFormatting.h"

namespace corvane {
namespace {

/// The first that a text contains decides.
constexpr std::pair<const char*, Alignment> kAlignmentWords[] = {
    {"left", Alignment::kLeft},
    {"center", Alignment::kCenter},
    {"right", Alignment::kRight},
    {"justify", Alignment::kJustify},
};

/// Stands for bytes that were lost on the way: what was meant cannot be known, so it cannot be printed.
constexpr UTF32TextChar kReplacementCharacter = 0xFFFD;

/// Of the text around a damaged character, so that it can be found in the job.
constexpr size_t kQuotedCharacters = 20;

Alignment AlignmentNamed(const PMString& text) {
    for (const auto& [word, alignment] : kAlignmentWords) {
        if (text.Contains(word)) return alignment;
    }
    return Alignment::kLeft;
}

/// Text from outside may end its lines with CR LF, which is one line end.
PMString WithOneEndPerLine(PMString text) {
    text.ReplaceAll(u"\r\n", u"\r");
    return text;
}

void ReplaceText(Story* story, const PMString& text) {
    if (!story) return;
    story->Delete(0, story->Length());
    story->Insert(0, WithOneEndPerLine(StripLabelMarkers(ReplaceWonSignEscape(text))));
}

/// A graphic frame's text on its outline is decoration.
Story* TextFrameStory(const UIDRef& item) {
    return ClassifyItem(item) == ItemKind::kTextFrame ? GetValueStory(item) : nullptr;
}

WideString CharactersOf(const Story& story, const MissingGlyph& missing) {
    return story.Text().Substring(missing.start, missing.end - missing.start);
}

std::string Described(const Story& story, const MissingGlyph& missing) {
    std::string words = missing.font ? missing.font->Family().GetUTF8String() : "no font";
    words += " lacks a character of the text,";
    for (const UTF32TextChar character : CharactersOf(story, missing).CodePoints()) {
        words += Format(" U+%04X", static_cast<unsigned>(character));
    }
    return words;
}

/// The characters on either side of the one at `at`, and it.
std::string TextAround(std::u32string_view text, size_t at) {
    WideString around;
    const size_t start = at > kQuotedCharacters ? at - kQuotedCharacters : 0;
    for (const UTF32TextChar character : text.substr(start, at - start + kQuotedCharacters + 1))
        around.Append(character);
    return around.GetUTF8String();
}

/// What no face can help: a character that came damaged, or one that would read backwards. Read where it stands, as
/// every value is, and copied only to be quoted.
std::optional<std::string> FirstMisreadCharacter(const TextRange& range) {
    const std::u16string& units = range.story.Text().Units();
    size_t at = 0;
    for (int32_t next = range.start; next < range.end; ++at) {
        UTF32TextChar character = 0;
        U16_NEXT(units, next, range.end, character);
        if (character == kReplacementCharacter) {
            return Format(
                "a character of the text \"%s\" came damaged, as bytes that are no UTF-8 or as half of a "
                "surrogate pair, U+FFFD",
                TextAround(range.Text().CodePoints(), at).c_str());
        }
        if (IsWrittenRightToLeft(character)) {
            return Format("a character of the text is written from right to left, and would print reversed, U+%04X",
                          static_cast<unsigned>(character));
        }
    }
    return std::nullopt;
}

/// As the composer found it, which shaped the text to set it: the fitting and the print that follow use the same lines.
std::optional<MissingGlyph> FirstMissingGlyph(const TextRange& range) {
    for (const MissingGlyph& missing : Compose(range.story).missing) {
        if (range.start <= missing.start && missing.end <= range.end) return missing;
    }
    return std::nullopt;
}

/// Why the text would not print as it was sent, in the words of the log; nothing when it would.
std::optional<std::string> FirstMisprint(const TextRange& range) {
    if (std::optional<std::string> misread = FirstMisreadCharacter(range)) return misread;
    const std::optional<MissingGlyph> missing = FirstMissingGlyph(range);
    return missing ? std::optional(Described(range.story, *missing)) : std::nullopt;
}

void ColorAsWarning(const TextRange& range) {
    const UID red =
        AddSwatch(DocumentOf(range.story), Translated(kCorvaneWarningTextColorSwatchNameKey), 0, 100, 100, 0);
    range.story.Restyle(range.start, range.end, [&](CharacterStyle& style) { style.color = {red}; });
}

}  // namespace

void SetLabelFrameText(const UIDRef& item, const PMString& text) {
    if (GetItemPathStory(item)) return ReplacePathText(item, text);
    ReplaceText(GetItemStory(item), text);
}

void ReplacePathText(const UIDRef& item, const PMString& text) {
    ReplaceText(GetItemPathStory(item), text);
}

TextRange ApplyFormattedTextToFrame(Story& target, Story& source, int32_t position, const PMString& text) {
    const CorvaneTextFormatting formatting = ReadTextFormatting(TextRange::Whole(source));
    const PMString inserted = WithOneEndPerLine(text);
    target.Insert(position, inserted);
    const TextRange range{target, position, position + inserted.Length()};
    ApplyTextFormatting(range, formatting);
    return range;
}

void FitOversetFrameText(const UIDRef& item, FitWhich which) {
    Story* story = TextFrameStory(item);
    if (!story) return;
    const TextRange range = TextRange::Whole(*story);
    if (which == FitWhich::kAnyText || CountComposedLines(range) < 2) ShrinkTextToFrame(range);
}

void ApplyTextStyleToFrame(const UIDRef& item, const PMString& fontFamily, const PMString& fontStyle, PMReal pointSize,
                           const PMString& align) {
    Story* story = TextFrameStory(item);
    if (!story) return;
    const TextRange range = TextRange::Whole(*story);

    ApplyFont(range, fontFamily, fontStyle);
    if (pointSize > kEpsilon) story->Restyle(0, range.end, [&](CharacterStyle& style) { style.pointSize = pointSize; });
    if (!align.empty() && item.Get<Frame>().TextOptions().autoSize == AutoSize::kOff) {
        ApplySingleTextAttribute(range, AlignmentNamed(align));
    }
}

Status CheckFontGlyphs(const UIDRef& item) {
    Story* story = TextFrameStory(item);
    // Found before the text that it names is gone.
    const std::optional<std::string> misprint = story ? FirstMisprint(TextRange::Whole(*story)) : std::nullopt;
    if (!misprint) return {};

    SetLabelFrameText(item, Translated(kCorvaneWarningTextKey));
    return Error{*misprint};
}

Status CheckTextGlyphs(const TextRange& range) {
    const std::optional<std::string> misprint = FirstMisprint(range);
    if (!misprint) return {};

    // Behind the text, the warning takes its style.
    const PMString warning = Translated(kCorvaneWarningTextKey);
    range.story.Insert(range.end, warning);
    range.story.Delete(range.start, range.end);
    ColorAsWarning({range.story, range.start, range.start + warning.Length()});
    return Error{*misprint};
}

void ApplyWarningTextColor(const UIDRef& item) {
    if (Story* story = TextFrameStory(item)) ColorAsWarning(TextRange::Whole(*story));
}

void ClearFrameText(const UIDRef& item) {
    ReplacePathText(item, {});
}

void ClearFrameContent(const UIDRef& item) {
    if (GetItemPathStory(item)) return ClearFrameText(item);
    if (Story* story = GetItemStory(item)) {
        Compose(*story);  // Settles the size that the frame is to keep.
        item.Get<Frame>().EditTextOptions().autoSize = AutoSize::kOff;
        ReplaceText(story, {});
    }
}

}  // namespace corvane
