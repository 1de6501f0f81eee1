/*
 * Keeps a database's objects in a paged table by UID, and records additions and deletions with the
 * journal where an open sequence may have to undo them. Add, Delete and their undo steps all fill
 * and empty slots through Place, which keeps the object count right. Serial numbers and the
 * revision count are shared by the whole process.
 */
#include "host/core/Database.h"

#include <algorithm>

namespace host {
namespace {

constinit uint64_t lastRevision = 0;
constinit uint32_t lastSerial = 0;

}  // namespace

constinit std::vector<uint32_t> IDataBase::existing_;

IDataBase::Existence::Existence() : serial_(++lastSerial) {
    // Four billion databases are years of jobs for one process; should the count wrap, 0 still names none.
    if (serial_ == 0) serial_ = ++lastSerial;
    existing_.push_back(serial_);
}

IDataBase::Existence::~Existence() {
    std::erase(existing_, serial_);
}

// The undo steps that Add and Delete record use `this`, so the journal is told before the members
// go.
IDataBase::~IDataBase() {
    Journal::Current().Forget(*this);
    ForgetImplementationsMadeByQueries(*this);
}

// Makes the page if it is absent: UID 2500 lies in page 2 at entry 452. Growing the table moves
// only the pointers to pages, so references to slots stay good.
InterfacePtr<DatabaseObject>& IDataBase::Slot(UID uid) {
    const uint32_t number = ToNumber(uid);
    const size_t page = number / kPageSize;
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    return (*pages_[page])[number % kPageSize];
}

InterfacePtr<DatabaseObject> IDataBase::Place(UID uid, InterfacePtr<DatabaseObject> object) {
    InterfacePtr<DatabaseObject>& slot = Slot(uid);
    objectCount_ += (object ? 1 : 0) - (slot ? 1 : 0);
    return std::exchange(slot, std::move(object));
}

void IDataBase::ReserveThrough(UID uid) {
    Assert(ToNumber(uid) < UINT32_MAX);
    nextUID_ = std::max(nextUID_, ToNumber(uid) + 1);
}

void IDataBase::Add(InterfacePtr<DatabaseObject> object) {
    const UID uid = object->GetUID();
    Assert(uid != kInvalidUID && !Find(uid));
    NoteChange();

    // One entry undoes all additions of a sequence, since their UIDs follow each other.
    if (Journal& journal = Journal::Current(); journal.Needs(lastAddition_)) {
        // The end of the range is read at rollback: with `first` 5 and `nextUID_` grown to 8,
        // slots 5, 6 and 7 are emptied. `nextUID_` itself stays at 8, which keeps those UIDs from
        // being given out again.
        journal.Record(*this, lastAddition_, [this, first = nextUID_, before = lastAddition_] {
            for (uint32_t added = first; added < nextUID_; ++added) {
                if (Find(UID{added})) Place(UID{added}, {});
            }
            lastAddition_ = before;
            NoteChange();
        });
        lastAddition_ = journal.Now();
    }
    ReserveThrough(uid);
    Place(uid, std::move(object));
}

void IDataBase::Delete(UID uid) {
    Assert(Find(uid) != nullptr);
    InterfacePtr<DatabaseObject> object = Place(uid, {});
    NoteChange();
    if (Journal& journal = Journal::Current(); journal.Needs(object->made_)) {
        // The undo step holds the object, so it outlives its deletion for as long as the journal
        // keeps the entry.
        journal.Record(*this, object->made_, [this, object] {
            Place(object->GetUID(), object);
            NoteChange();
        });
    }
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
