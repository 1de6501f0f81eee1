#include "host/core/Database.h"

#include <algorithm>

namespace host {
namespace {

constinit uint64_t lastRevision = 0;

}  // namespace

IDataBase::~IDataBase() {
    Journal::Current().Forget(*this);
}

void IDataBase::ReserveThrough(UID uid) {
    Assert(ToNumber(uid) < UINT32_MAX);
    nextUID_ = std::max(nextUID_, ToNumber(uid) + 1);
}

void IDataBase::Add(InterfacePtr<DatabaseObject> object) {
    const UID uid = object->GetUID();
    Assert(uid != kInvalidUID && !objects_.contains(uid));
    NoteChange();

    // One entry undoes all additions of a sequence, since their UIDs follow each other.
    if (Journal& journal = Journal::Current(); journal.Needs(lastAddition_)) {
        journal.Record(*this, lastAddition_, [this, first = nextUID_, before = lastAddition_] {
            for (uint32_t added = first; added < nextUID_; ++added) objects_.erase(UID{added});
            lastAddition_ = before;
            NoteChange();
        });
        lastAddition_ = journal.Now();
    }
    ReserveThrough(uid);
    objects_.emplace(uid, std::move(object));
}

void IDataBase::Delete(UID uid) {
    const auto removed = objects_.extract(uid);
    Assert(!removed.empty());
    NoteChange();
    const InterfacePtr<DatabaseObject>& object = removed.mapped();
    if (Journal& journal = Journal::Current(); journal.Needs(object->made_)) {
        journal.Record(*this, object->made_, [this, object] {
            objects_.emplace(object->GetUID(), object);
            NoteChange();
        });
    }
}

DatabaseObject* IDataBase::Find(UID uid) const {
    const auto found = objects_.find(uid);
    return found == objects_.end() ? nullptr : found->second.get();
}

uint64_t NextRevision() {
    return ++lastRevision;
}

uint64_t LastRevision() {
    return lastRevision;
}

UIDRef GetUIDRef(const IPMUnknown* object) {
    const auto boss = Query<Boss>(object, IID_IBOSS);
    const DatabaseObject* stored = boss ? boss->AsDatabaseObject() : nullptr;
    return stored ? stored->GetUIDRef() : UIDRef::gNull;
}

}  // namespace host
