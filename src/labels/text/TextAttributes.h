#pragma once

#include <optional>

#include "api/Host.h"
#include "host/document/Story.h"

namespace corvane {

/// A range has the attributes of its first character: `GetTextAttribute(range, &CharacterStyle::pointSize)`.
template <class Value>
Value GetTextAttribute(const TextRange& range, Value CharacterStyle::*attribute) {
    return range.story.CharacterRuns().At(range.start).*attribute;
}

inline constexpr auto& GetTextAttributeReal = GetTextAttribute<PMReal>;
inline constexpr auto& GetTextAttributeString = GetTextAttribute<PMString>;
inline constexpr auto& GetTextAttributePaint = GetTextAttribute<Paint>;
Alignment GetParagraphAlignment(const TextRange& range);

/// The runs that the range touches; an empty range lies in one.
int32_t CountStoryCharacterRuns(const TextRange& range);
/// An empty story has none.
int32_t CountStoryParagraphRuns(const Story& story);

// These compose the story if it needs that. Overset text is on no line.

int32_t CountComposedLines(const TextRange& range);
std::optional<PMReal> GetComposedLineLeading(Story& story, int32_t textIndex);

}  // namespace corvane
