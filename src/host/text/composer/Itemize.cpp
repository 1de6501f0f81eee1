/*
 * Finds where a paragraph ends and cuts it into spans, each with one style and one kind of
 * handling. Itemize fixes the end first, then adds spans, each starting where the last one ended.
 * The paragraph only borrows the text, the styles and the boxes, so the story and the boxes must
 * outlive it unchanged.
 */
#include <unicode/utf16.h>

#include "host/document/Document.h"
#include "host/text/Characters.h"
#include "host/text/composer/Paragraph.h"

namespace host {
namespace {

const AnchoredBox* BoxAt(std::span<const AnchoredBox> boxes, int32_t position) {
    const auto found = std::ranges::lower_bound(boxes, position, {}, &AnchoredBox::position);
    return found != boxes.end() && found->position == position ? &*found : nullptr;
}

// With two letters, a table at 2 and a line end at 3, the paragraph from 0 ends at 2 and the one
// from 2 ends at 4. Anchored items that are no tables stay within their paragraph.
int32_t ParagraphEnd(const WideString& text, std::span<const AnchoredBox> boxes, int32_t start) {
    for (int32_t position = start; position < text.Length(); ++position) {
        if (IsLineEnd(text[position])) return position + 1;
        const AnchoredBox* box = text[position] == kAnchorCharacter ? BoxAt(boxes, position) : nullptr;
        if (!box || !box->IsTable()) continue;
        if (position > start) return position;

        // The break behind a table ends the table's line and makes no empty one.
        const int32_t next = position + 1;
        return next < text.Length() && IsLineEnd(text[next]) ? next + 1 : next;
    }
    return text.Length();
}

/// At the next control character or at `limit`, but never between the halves of a surrogate pair.
int32_t TextEnd(const WideString& text, int32_t start, int32_t limit) {
    // Takes at least one character, so that the loop in Itemize always moves on.
    int32_t end = start + 1;
    while (end < limit && !IsControl(text[end])) ++end;
    // Where a style run ends inside a pair, the span keeps the second half as well and ends one
    // past `limit`.
    return end < text.Length() && U16_IS_LEAD(text[end - 1]) && U16_IS_TRAIL(text[end]) ? end + 1 : end;
}

Span SpanAt(const Story& story, std::span<const AnchoredBox> boxes, int32_t start) {
    const auto& run = story.CharacterRuns().List()[story.CharacterRuns().IndexAt(start)];
    const CharacterStyle& style = *run.style;
    // Comes before the look at the character, so an anchor with a box is an object and needs no
    // font.
    if (const AnchoredBox* box = BoxAt(boxes, start)) {
        return {Span::Kind::kObject, start, start + 1, &style, nullptr, box, box->metrics};
    }

    auto font = FindFontOrSubstitute(DocumentOf(story), style.fontFamily, style.fontStyle);
    const LineMetrics metrics = MetricsOf(style, font.get());
    const char16_t character = story.Text()[start];
    if (IsControl(character)) {
        const auto kind = character == kTab ? Span::Kind::kTabulation : Span::Kind::kInvisible;
        return {kind, start, start + 1, &style, std::move(font), nullptr, metrics};
    }
    return {Span::Kind::kText, start, TextEnd(story.Text(), start, run.end), &style, std::move(font), nullptr, metrics};
}

}  // namespace

const AnchoredBox* Paragraph::Table() const {
    // The first span is enough, because ParagraphEnd lets a table stand only at the start of a
    // paragraph.
    const AnchoredBox* box = spans.front().box;
    return box && box->IsTable() ? box : nullptr;
}

LineMetrics MetricsOf(const CharacterStyle& style, const Font* font) {
    const FontMetrics metrics = font ? font->Metrics() : FontMetrics();
    // The face's metrics are in ems: an ascent of 0.75 in 12 point type at a vertical scale of 1
    // becomes 9. The leading comes from the style alone.
    const PMReal emHeight = style.pointSize * style.verticalScale;
    return {metrics.ascent * emHeight, metrics.descent * emHeight, style.EffectiveLeading()};
}

Paragraph Itemize(const Story& story, std::span<const AnchoredBox> boxes, int32_t start) {
    Paragraph paragraph{.text = story.Text().Units(), .start = start, .end = ParagraphEnd(story.Text(), boxes, start)};
    // `start` must lie before the end of the text: Table and Shape count on at least one span.
    for (int32_t position = start; position < paragraph.end; position = paragraph.spans.back().end) {
        paragraph.spans.push_back(SpanAt(story, boxes, position));
    }
    return paragraph;
}

}  // namespace host
