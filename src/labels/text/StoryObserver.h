#pragma once

#include "api/Host.h"

namespace corvane {

/// Follows the story that the designer is editing.
class CorvaneTextEdtStoryObserver final : public CPMUnknown<IObserver> {
public:
    using CPMUnknown::CPMUnknown;

    /// No edit calls for anything: text labels are frames of their own, which move with their anchors.
    void Update(Change, ISubject&) override {}
    void AutoAttach() override;
    void AutoDetach() override;

private:
    ISubject& StorySubject() const;
};

}  // namespace corvane
