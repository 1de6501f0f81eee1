#pragma once

// A text label is a labelled frame that is anchored in running text, or in the text of a table's cell.

#include <optional>

#include "api/Host.h"
#include "host/document/Story.h"
#include "host/document/Table.h"

namespace corvane {

struct TextLabelRecord {
    int32_t anchorIndex = 0;
    /// Counted from the line on which the scanned range starts. Overset text counts as one line behind the last.
    int32_t lineIndex = 0;
    UIDRef frameRef;
    /// The frame's name tag.
    PMString labelName;
    PMString labelText;
};

/// The text frames tagged as labels on the composed lines that the range touches, and in the overset text that it
/// touches, in text order.
K2Vector<TextLabelRecord> CollectTextLabelRecords(const TextRange& range);
/// Where the text label is anchored in the story.
std::optional<int32_t> FindInlineLabelInStory(const Story& story, const UIDRef& label);

/// The frames of any kind that are tagged as labels, cell by cell.
UIDList CollectTableCellInlineItems(const Table& table);
/// The label's anchor character, in its cell's story.
std::optional<TextRange> FindInlineItemInTableCells(const Table& table, const UIDRef& label);

UIDList CollectStoryTables(const Story& story);
/// Null when the item shows no story with a table.
const Table* GetItemStoryFirstTable(const UIDRef& item);
bool HasItemStoryTable(const UIDRef& item);
/// A table is the one kind of owned item that keeps a frame from being labelled automatically.
inline constexpr auto& TextFrameHasOwnedItem = HasItemStoryTable;

}  // namespace corvane
