#pragma once

#include <compare>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/core/Boss.h"
#include "host/core/Subject.h"

namespace host {

class IDataBase;

/// A number that no earlier call has returned.
uint64_t NextRevision();
/// While this stays the same, no Journalled value changes, neither by an edit nor by a rollback.
uint64_t LastRevision();

/// Names an object by its database and UID. It outlives the object safely, but not the database.
class UIDRef {
public:
    static const UIDRef gNull;

    constexpr UIDRef() = default;
    constexpr UIDRef(IDataBase* database, UID uid) : database_(database), uid_(uid) {}

    IDataBase* GetDataBase() const { return database_; }
    UID GetUID() const { return uid_; }

    /// The object, if it exists and is of that kind.
    template <class Kind = DatabaseObject>
    Kind* Find() const;
    /// The object, which must exist and be of that kind.
    template <class Kind>
    Kind& Get() const;

    auto operator<=>(const UIDRef&) const = default;

private:
    IDataBase* database_ = nullptr;
    UID uid_ = kInvalidUID;
};

inline constexpr UIDRef UIDRef::gNull;

/// Objects of one database, in order.
using UIDList = std::vector<UIDRef>;

/// A boss that lives in a database under a UID.
class DatabaseObject : public Boss {
public:
    DatabaseObject(ClassID bossClass, const UIDRef& self) : Boss(bossClass), self_(self) {}

    DatabaseObject* AsDatabaseObject() final { return this; }

    const UIDRef& GetUIDRef() const { return self_; }
    UID GetUID() const { return self_.GetUID(); }
    IDataBase& GetDataBase() const { return *self_.GetDataBase(); }
    /// Another object of the same database.
    UIDRef Ref(UID uid) const { return uid == kInvalidUID ? UIDRef::gNull : UIDRef(self_.GetDataBase(), uid); }

    /// Call before changing a piece of this object's state. If an open sequence may have to undo the change, the
    /// journal keeps a copy of `piece`. `stamp` is the piece's own, and part of it.
    template <std::copyable Piece>
    void PreDirty(Piece& piece, Journal::Stamp& stamp);

private:
    friend class IDataBase;

    UIDRef self_;
    Journal::Stamp made_ = Journal::Current().Now();
};

/// The objects of one document, or of the workspace. Every change to them passes through the journal. A UID is never
/// given out twice, not even after a rollback, so a stale reference finds nothing rather than a stranger.
class IDataBase {
public:
    static constexpr UID kRootUID{1};

    IDataBase() = default;
    IDataBase(const IDataBase&) = delete;
    IDataBase& operator=(const IDataBase&) = delete;
    ~IDataBase();

    /// Makes `Kind(itsUIDRef, arguments...)` under the next free UID.
    template <std::derived_from<DatabaseObject> Kind, class... Arguments>
    Kind& New(Arguments&&... arguments) {
        return NewAt<Kind>(UID{nextUID_}, std::forward<Arguments>(arguments)...);
    }

    /// The same under a given UID, which must be free. Only for filling a database that no sequence has seen before.
    template <std::derived_from<DatabaseObject> Kind, class... Arguments>
    Kind& NewAt(UID uid, Arguments&&... arguments) {
        const auto object = MakeBoss<Kind>(UIDRef(this, uid), std::forward<Arguments>(arguments)...);
        Add(object);
        return *object;
    }

    /// New objects will be numbered after `uid`.
    void ReserveThrough(UID uid);

    /// Takes the one object out; whoever refers to it is the caller's concern.
    void Delete(UID uid);

    DatabaseObject* Find(UID uid) const;
    int64_t ObjectCount() const { return static_cast<int64_t>(objects_.size()); }
    UIDRef GetRoot() { return {this, kRootUID}; }

    /// Grows with every change to the database's objects, and with every change undone, so that whoever keeps a copy
    /// elsewhere knows when to write it again.
    uint64_t ChangeCount() const { return changeCount_; }
    /// Called by whatever changes one of its objects.
    void NoteChange() { ++changeCount_; }

    /// For changes that concern the database as a whole.
    ISubject& Subject() { return subject_; }

private:
    void Add(InterfacePtr<DatabaseObject> object);

    std::unordered_map<UID, InterfacePtr<DatabaseObject>> objects_;
    uint32_t nextUID_ = ToNumber(kRootUID);
    Journal::Stamp lastAddition_ = Journal::Current().Now();
    uint64_t changeCount_ = 0;
    ISubject subject_;
};

template <class Kind>
Kind* UIDRef::Find() const {
    return database_ ? dynamic_cast<Kind*>(database_->Find(uid_)) : nullptr;
}

template <class Kind>
Kind& UIDRef::Get() const {
    Kind* object = Find<Kind>();
    Assert(object);
    return *object;
}

template <std::copyable Piece>
void DatabaseObject::PreDirty(Piece& piece, Journal::Stamp& stamp) {
    GetDataBase().NoteChange();
    Journal& journal = Journal::Current();
    const Journal::Stamp since = std::max(stamp, made_);
    if (!journal.Needs(since)) return;
    journal.Record(GetDataBase(), since, [alive = InterfacePtr(this), &piece, before = piece] {
        piece = before;
        alive->GetDataBase().NoteChange();
        NextRevision();
    });
    stamp = journal.Now();
}

/// How a plug-in's persistent implementation announces a change: `PreDirty(this);`, then it stores the new value.
template <class Implementation>
void PreDirty(Implementation* implementation) {
    if (DatabaseObject* owner = implementation->GetBoss().AsDatabaseObject()) {
        owner->PreDirty(*implementation, implementation->JournalStamp());
    }
}

/// A piece of a host object's state, which cannot change behind the journal's back.
template <class Value>
class Journalled {
public:
    Journalled() = default;
    explicit Journalled(Value value) : value_(std::move(value)) {}

    const Value& operator*() const { return value_; }
    const Value* operator->() const { return &value_; }

    Value& Edit(DatabaseObject& owner) {
        owner.PreDirty(*this, stamp_);
        NextRevision();
        return value_;
    }

private:
    Value value_{};
    Journal::Stamp stamp_ = 0;
};

/// A plug-in's interface on the object; empty when there is no such object or its boss lacks the interface.
template <class Interface>
InterfacePtr<Interface> Query(const UIDRef& object, PMIID iid = Interface::kDefaultIID) {
    return Query<Interface>(object.Find(), iid);
}

/// The object behind any of its interfaces; null when there is none or it lives in no database.
UIDRef GetUIDRef(const IPMUnknown* object);

}  // namespace host
