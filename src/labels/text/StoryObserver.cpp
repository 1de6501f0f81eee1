/*
 * Attaches the observer to the subject of its own story, at most once however often AutoAttach
 * runs, and detaches it again.
 */
#include "labels/text/StoryObserver.h"

#include "foundation/Guard.h"
#include "host/document/Story.h"

namespace corvane {

void CorvaneTextEdtStoryObserver::AutoAttach() {
    Guarded(__func__, [this] {
        if (!StorySubject().IsAttached(*this)) StorySubject().AttachObserver(*this);
    });
}

void CorvaneTextEdtStoryObserver::AutoDetach() {
    StorySubject().DetachObserver(*this);
}

// The cast is unchecked: the observer's boss must be a Story.
ISubject& CorvaneTextEdtStoryObserver::StorySubject() const {
    return static_cast<Story&>(GetBoss()).Subject();
}

}  // namespace corvane
