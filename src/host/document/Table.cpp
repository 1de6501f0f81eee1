/*
 * Ties a table to the stories of its cells, which it takes over when built and deletes along with
 * itself.
 */
#include "host/document/Table.h"

#include "host/document/Story.h"

namespace host {

Table::Table(const UIDRef& self, TableFormat format, UIDList cells)
    : DatabaseObject(kBossClass, self), format_(std::move(format)), cells_(std::move(cells)) {
    Assert(!cells_.empty() && cells_.size() == format_.columnWidths.size() * format_.rowHeights.size());
    for (size_t index = 0; index < cells_.size(); ++index) {
        auto& story = cells_[index].Get<Story>();
        Assert(story.Frames().empty() && story.home_->table == kInvalidUID);
        // Replaces the whole home, so the story knows its table and its place there. With three
        // columns, index 4 is the second row's second cell.
        story.home_.Edit(story) = {.table = GetUID(), .cellIndex = static_cast<uint32_t>(index)};
    }
}

Story& Table::GetStory() const {
    return Ref(*story_).Get<Story>();
}

void Table::DeleteWithCells() {
    // The loop reads the table's own list, so the table must go last.
    for (const UIDRef& cell : cells_) cell.Get<Story>().DeleteWithContents();
    GetDataBase().Delete(GetUID());
}

}  // namespace host
