/*
 * Holds either page items or a range in one story, never both, since each new selection first
 * clears the old one. The stored range is not updated when text changes but is cut to fit when
 * read.
 */
#include "host/app/Selection.h"

#include "host/app/Session.h"

namespace host {

void Selection::SelectItems(UIDList items) {
    DeselectAll();
    items_ = std::move(items);
}

void Selection::SelectText(const TextRange& range) {
    Assert(0 <= range.start && range.start <= range.end);
    DeselectAll();
    story_ = InterfacePtr(&range.story);
    start_ = range.start;
    end_ = range.end;
    if (const auto observer = Query<IObserver>(story_.get())) observer->AutoAttach();
}

void Selection::DeselectAll() {
    // Pairs with the AutoAttach in SelectText, and must come before the story is let go.
    if (const auto observer = Query<IObserver>(story_.get())) observer->AutoDetach();
    story_ = {};
    items_.clear();
}

void Selection::DeselectIn(const IDataBase& database) {
    // The first item stands for all of them when the database is compared.
    const UIDRef selected = items_.empty() ? GetUIDRef(story_.get()) : items_.front();
    if (selected.GetDataBase() == &database) DeselectAll();
}

UIDList Selection::SelectedItems() const {
    UIDList items = items_;
    std::erase_if(items, [](const UIDRef& item) { return !item.Find(); });
    return items;
}

std::optional<TextRange> Selection::SelectedText() const {
    if (!story_ || !story_->GetUIDRef().Find()) return std::nullopt;
    // With 5 to 20 selected and 12 characters left, this gives 5 to 12; with 3 left, an insertion
    // point at 3.
    return TextRange{*story_, std::min(start_, story_->Length()), std::min(end_, story_->Length())};
}

ClassID Selection::ConcreteBoss() const {
    if (SelectedText()) return kTextSelectionBoss;
    return GetExecutionContextSession().GetDocuments().Front() ? kLayoutSelectionBoss : kDefaultsSelectionBoss;
}

}  // namespace host
