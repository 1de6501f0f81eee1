/*
 * Keeps the list of attached observers, made at the first attach, and passes a change on to them
 * in the order in which they attached.
 */
#include "host/core/Subject.h"

#include <algorithm>

namespace host {

bool ISubject::IsAttached(const IObserver& observer) const {
    return observers_ && std::ranges::find(*observers_, &observer) != observers_->end();
}

void ISubject::AttachObserver(IObserver& observer) {
    if (!observers_) observers_ = std::make_unique<std::vector<IObserver*>>();
    observers_->push_back(&observer);
}

void ISubject::DetachObserver(const IObserver& observer) {
    if (observers_) std::erase(*observers_, &observer);
}

void ISubject::Notify(Change change) {
    if (!observers_) return;
    // A copy, because an observer may detach itself or another.
    for (IObserver* observer : std::vector(*observers_)) {
        // One detached earlier in this round is skipped; one attached during it first hears the
        // next change.
        if (IsAttached(*observer)) observer->Update(change, *this);
    }
}

}  // namespace host
