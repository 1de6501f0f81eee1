#pragma once

#include <optional>

#include "host/core/ObjectModel.h"
#include "host/document/Story.h"

namespace host {

/// What the user works on: some page items, or a stretch of text, or nothing.
///
/// Plug-ins offer operations on it as suites. Callers ask for the abstract suite, on kSelectionBoss; that one passes
/// each call on to the concrete suites, on the boss for the present kind of selection.
class Selection {
public:
    /// Each replaces what was selected. An empty range is an insertion point.
    void SelectItems(UIDList items);
    void SelectText(const TextRange& range);
    void DeselectAll();
    void DeselectIn(const IDataBase& database);

    /// In the order of selection, without those that have been deleted since.
    UIDList SelectedItems() const;
    /// Cut to the text that is still there.
    std::optional<TextRange> SelectedText() const;

    template <class Suite>
    InterfacePtr<Suite> QuerySuite() const {
        return Query<Suite>(&ObjectModel::Current().SharedBoss(kSelectionBoss));
    }

    template <class Suite>
    std::vector<InterfacePtr<Suite>> ConcreteSuites() const {
        auto suite = Query<Suite>(&ObjectModel::Current().SharedBoss(ConcreteBoss()));
        if (!suite) return {};
        return {std::move(suite)};
    }

private:
    /// That for text while text is selected, else that for layout, or without a front document, that for defaults.
    ClassID ConcreteBoss() const;

    UIDList items_;
    /// Held, so that its observer can still be detached after the story is deleted.
    InterfacePtr<Story> story_;
    int32_t start_ = 0;
    int32_t end_ = 0;
};

}  // namespace host
