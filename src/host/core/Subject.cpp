#include "host/core/Subject.h"

#include <algorithm>

namespace host {

bool ISubject::IsAttached(const IObserver& observer) const {
    return std::ranges::find(observers_, &observer) != observers_.end();
}

void ISubject::AttachObserver(IObserver& observer) {
    observers_.push_back(&observer);
}

void ISubject::DetachObserver(const IObserver& observer) {
    std::erase(observers_, &observer);
}

void ISubject::Notify(Change change) {
    // A copy, because an observer may detach itself or another.
    for (IObserver* observer : std::vector(observers_)) {
        if (IsAttached(*observer)) observer->Update(change, *this);
    }
}

}  // namespace host
