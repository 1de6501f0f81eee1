#pragma once

#include <memory>
#include <vector>

#include "host/core/Interfaces.h"

namespace host {

enum class Change { kTextInserted, kTextDeleted, kTextRestyled, kItemsChanged };

class ISubject;

class IObserver : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IOBSERVER;

    virtual void Update(Change change, ISubject& subject) = 0;
    /// Called when the observer's boss starts and stops being worked on: a story, while it holds the text selection.
    virtual void AutoAttach() = 0;
    virtual void AutoDetach() = 0;
};

/// Tells observers of changes as they happen. An observer detaches before it dies, or lives on the subject's own boss.
class ISubject {
public:
    bool IsAttached(const IObserver& observer) const;
    void AttachObserver(IObserver& observer);
    void DetachObserver(const IObserver& observer);
    void Notify(Change change);

private:
    /// Most subjects never have an observer, and then hold no list.
    std::unique_ptr<std::vector<IObserver*>> observers_;
};

}  // namespace host
