#include "labels/text/TextLabels.h"

#include "foundation/documents/Stories.h"
#include "host/document/Frame.h"
#include "host/text/Layout.h"
#include "labels/data/LabelTags.h"

namespace corvane {
namespace {

bool IsLabelFrame(const UIDRef& object) {
    return object.Find<Frame>() && IsCorvaneLabel(object);
}

bool IsTextLabel(const UIDRef& object) {
    return GetItemStory(object) && IsCorvaneLabel(object);
}

}  // namespace

K2Vector<TextLabelRecord> CollectTextLabelRecords(const TextRange& range) {
    if (range.story.Anchors().empty()) return {};
    const StoryLayout& layout = Compose(range.story);
    // Overset text is one more line, behind the last that found room.
    const auto lineOf = [&](int32_t position) {
        const Line* line = layout.LineAt(position);
        const auto index = line ? static_cast<int32_t>(line - layout.lines.data()) : Count(layout.lines);
        return std::pair(index, line ? line->start : position);
    };
    const auto [firstLine, start] = lineOf(range.start);

    K2Vector<TextLabelRecord> records;
    for (const auto& [position, object] : range.story.Anchors()) {
        const auto [line, lineStart] = lineOf(position);
        if (lineStart >= range.end) break;
        if (position < start || !IsTextLabel(object)) continue;
        records.push_back({position, line - firstLine, object, GetLabelName(object), GetItemStory(object)->Text()});
    }
    return records;
}

std::optional<int32_t> FindInlineLabelInStory(const Story& story, const UIDRef& label) {
    return IsTextLabel(label) ? story.PositionOf(label) : std::nullopt;
}

UIDList CollectTableCellInlineItems(const Table& table) {
    UIDList labels;
    for (const UIDRef& cell : table.Cells()) {
        for (const Anchor& anchor : cell.Get<Story>().Anchors()) {
            if (IsLabelFrame(anchor.object)) labels.push_back(anchor.object);
        }
    }
    return labels;
}

std::optional<TextRange> FindInlineItemInTableCells(const Table& table, const UIDRef& label) {
    auto* cell = IsLabelFrame(label) ? label.Get<Frame>().Parent().Find<Story>() : nullptr;
    if (!cell || cell->GetTable() != &table) return std::nullopt;
    const int32_t position = cell->PositionOf(label).value();
    return TextRange{*cell, position, position + 1};
}

UIDList CollectStoryTables(const Story& story) {
    UIDList tables;
    for (const Anchor& anchor : story.Anchors()) {
        if (anchor.object.Find<Table>()) tables.push_back(anchor.object);
    }
    return tables;
}

const Table* GetItemStoryFirstTable(const UIDRef& item) {
    const Story* story = GetItemStory(item);
    const UIDList tables = story ? CollectStoryTables(*story) : UIDList();
    return tables.empty() ? nullptr : &tables.front().Get<Table>();
}

bool HasItemStoryTable(const UIDRef& item) {
    return GetItemStoryFirstTable(item) != nullptr;
}

}  // namespace corvane
