/*
 * Answers questions about a range's runs and composed lines; the line functions call Compose
 * first, the run functions read the story as stored.
 */
#include "labels/text/TextAttributes.h"

#include "host/text/Layout.h"

namespace corvane {

Alignment GetParagraphAlignment(const TextRange& range) {
    return range.story.ParagraphRuns().At(range.start).alignment;
}

// Looks up the runs of the first and last character: indexes 1 and 3 give 3. An empty range counts
// 1.
int32_t CountStoryCharacterRuns(const TextRange& range) {
    const auto& runs = range.story.CharacterRuns();
    return static_cast<int32_t>(runs.IndexAt(std::max(range.end - 1, range.start)) - runs.IndexAt(range.start)) + 1;
}

int32_t CountStoryParagraphRuns(const Story& story) {
    return story.Length() == 0 ? 0 : Count(story.ParagraphRuns().List());
}

int32_t CountComposedLines(const TextRange& range) {
    // Ends are exclusive, so a line from 0 to 5 is not touched by a range from 5 to 9.
    const auto isTouched = [&](const Line& line) { return line.end > range.start && line.start < range.end; };
    return static_cast<int32_t>(std::ranges::count_if(Compose(range.story).lines, isTouched));
}

std::optional<PMReal> GetComposedLineLeading(Story& story, int32_t textIndex) {
    const Line* line = Compose(story).LineAt(textIndex);
    return line ? std::optional(line->leading) : std::nullopt;
}

}  // namespace corvane
