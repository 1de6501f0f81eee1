#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Boss.h"
#include "host/core/Subject.h"

namespace host {

class IDataBase;

/// A number that no earlier call has returned.
uint64_t NextRevision();
/// While this stays the same, no Journalled value changes, neither by an edit nor by a rollback.
uint64_t LastRevision();

/// Names an object by its database and UID. It outlives both safely: once the database is gone, it finds nothing,
/// even when a new database lies at the same address, since it also carries the serial number of its own.
class UIDRef {
public:
    static const UIDRef gNull;

    constexpr UIDRef() = default;
    UIDRef(IDataBase* database, UID uid);

    /// Null once the database is gone. Every way from a reference into its database passes here.
    IDataBase* GetDataBase() const;
    UID GetUID() const { return uid_; }

    /// The object, if it exists and is of that kind.
    template <class Kind = DatabaseObject>
    Kind* Find() const;
    /// The object, which must exist and be of that kind.
    template <class Kind>
    Kind& Get() const;

    auto operator<=>(const UIDRef&) const = default;

private:
    friend class DatabaseObject;

    IDataBase* database_ = nullptr;
    UID uid_ = kInvalidUID;
    /// Fills what would be padding after the UID, so that a reference stays as small and cheap to copy.
    uint32_t serial_ = 0;
};

static_assert(sizeof(UIDRef) == sizeof(uintptr_t) + 2 * sizeof(uint32_t));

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
    /// An object lives in its database, so it needs no check that the database exists.
    IDataBase& GetDataBase() const { return *self_.database_; }
    /// Another object of the same database.
    UIDRef Ref(UID uid) const {
        if (uid == kInvalidUID) return UIDRef::gNull;
        UIDRef other = self_;
        other.uid_ = uid;
        return other;
    }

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
/// given out twice, not even after a rollback, and neither is a database's serial number, so a stale reference finds
/// nothing rather than a stranger.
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

    DatabaseObject* Find(UID uid) const {
        const uint32_t number = ToNumber(uid);
        const size_t page = number / kPageSize;
        return page < pages_.size() && pages_[page] ? (*pages_[page])[number % kPageSize].get() : nullptr;
    }
    int64_t ObjectCount() const { return objectCount_; }
    UIDRef GetRoot() { return {this, kRootUID}; }

    /// Tells this database from every other that has existed in the process, at whatever address.
    uint32_t Serial() const { return existence_.Serial(); }
    /// Whether the database with that serial number still exists. It costs a look at the few that do, newest first,
    /// since the newest are those at work.
    static bool Exists(uint32_t serial) {
        return std::find(existing_.rbegin(), existing_.rend(), serial) != existing_.rend();
    }

    /// Grows with every change to the database's objects, and with every change undone, so that whoever keeps a copy
    /// elsewhere knows when to write it again.
    uint64_t ChangeCount() const { return changeCount_; }
    /// Called by whatever changes one of its objects.
    void NoteChange() { ++changeCount_; }

    /// For changes that concern the database as a whole.
    ISubject& Subject() { return subject_; }

private:
    /// UIDs are given out in order and never twice, so a table indexed by UID holds the objects densely. It is made of
    /// pages, so that a file whose UIDs leave a wide gap costs a pointer per page of the gap, not per UID.
    static constexpr size_t kPageSize = 1024;
    using Page = std::array<InterfacePtr<DatabaseObject>, kPageSize>;

    /// The database's entry among those that exist, from before its first object is made until after its last one
    /// is gone, since objects may look at references as they die.
    class Existence {
    public:
        Existence();
        Existence(const Existence&) = delete;
        Existence& operator=(const Existence&) = delete;
        ~Existence();

        uint32_t Serial() const { return serial_; }

    private:
        uint32_t serial_;
    };

    /// The serial numbers of the databases that exist, oldest first. A document's objects are used on one thread, so
    /// it needs no lock. It lives in the host alone, since a plug-in that kept a copy would find none of them.
    static std::vector<uint32_t> existing_;

    void Add(InterfacePtr<DatabaseObject> object);
    InterfacePtr<DatabaseObject>& Slot(UID uid);
    /// Puts the object in its UID's slot, or takes it out; returns what the slot held.
    InterfacePtr<DatabaseObject> Place(UID uid, InterfacePtr<DatabaseObject> object);

    /// First, so that it is made first and gone last.
    Existence existence_;
    std::vector<std::unique_ptr<Page>> pages_;
    int64_t objectCount_ = 0;
    uint32_t nextUID_ = ToNumber(kRootUID);
    Journal::Stamp lastAddition_ = Journal::Current().Now();
    uint64_t changeCount_ = 0;
    ISubject subject_;
};

/// The object as a `Kind`, or null. A kind that names its boss class, or the classes that it admits, is told by the
/// class alone, which costs a comparison where the type system's cast walks the hierarchy.
template <class Kind, class Object>
requires std::derived_from<std::remove_const_t<Object>, DatabaseObject> Kind* As(Object* object) {
    if constexpr (requires { Kind::kBossClass; }) {
        static_assert(std::is_final_v<Kind>, "a boss class names one kind of object");
        return object && object->GetClass() == Kind::kBossClass ? static_cast<Kind*>(object) : nullptr;
    } else if constexpr (requires(ClassID bossClass) { Kind::Admits(bossClass); }) {
        return object && Kind::Admits(object->GetClass()) ? static_cast<Kind*>(object) : nullptr;
    } else {
        return dynamic_cast<Kind*>(object);
    }
}

inline UIDRef::UIDRef(IDataBase* database, UID uid)
    : database_(database), uid_(uid), serial_(database ? database->Serial() : 0) {}

inline IDataBase* UIDRef::GetDataBase() const {
    return IDataBase::Exists(serial_) ? database_ : nullptr;
}

template <class Kind>
Kind* UIDRef::Find() const {
    IDataBase* database = GetDataBase();
    return database ? As<Kind>(database->Find(uid_)) : nullptr;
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
/// One that never announced a change is taken to hold what a new one holds: it is neither written out nor kept.
template <class Implementation>
void PreDirty(Implementation* implementation) {
    Journal::Stamp& stamp = implementation->StampForChange();
    if (DatabaseObject* owner = implementation->GetBoss().AsDatabaseObject()) owner->PreDirty(*implementation, stamp);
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

/// A piece like Journalled that a new object can share with the one that it copies. Whichever object changes it
/// first takes a copy of its own, so the others keep theirs, and so does the journal for a rollback.
///
/// The value lives in a block of its own, and so does the stamp of when the block was made: every object that holds
/// a block obtained it by making it, by being made itself or by a change that went on record, so a block made in the
/// open sequence belongs to holders that need no further record. The object keeps one pointer.
template <class Value>
class Shared {
public:
    Shared() = default;
    explicit Shared(Value value) : block_(Share::Make(std::move(value))) {}
    /// For a new object.
    Shared(const Shared& original) = default;
    Shared& operator=(const Shared&) = delete;
    ~Shared() = default;

    const Value& operator*() const { return block_ ? block_->value : Default(); }
    const Value* operator->() const { return &**this; }

    Value& Edit(DatabaseObject& owner) {
        PutOnRecord(owner);
        if (!block_) {
            block_ = Share::Make(Value());
        } else if (block_.IsShared()) {
            // While the journal holds the value for a rollback, it is shared too.
            block_ = Share::Make(Value(block_->value));
        }
        return block_->value;
    }

    /// Takes on the other object's value.
    void ShareWith(DatabaseObject& owner, const Shared& other) {
        PutOnRecord(owner);
        block_ = other.block_;
    }

private:
    struct Block {
        Value value;
        Journal::Stamp made = Journal::Current().Now();
        int64_t holders = 1;
    };

    /// One holder's claim on a block; the last one frees it. The count needs no atomics: a document's objects are
    /// used on one thread.
    class Share {
    public:
        Share() = default;
        static Share Make(Value value) { return Share(std::make_unique<Block>(Block{.value = std::move(value)})); }
        Share(const Share& other) noexcept : block_(other.block_) {
            if (block_) ++block_->holders;
        }
        Share& operator=(Share other) noexcept {
            std::swap(block_, other.block_);
            return *this;
        }
        Share(Share&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
        ~Share() {
            if (block_ && --block_->holders == 0) {
                const std::unique_ptr<Block> last(block_);
            }
        }

        explicit operator bool() const { return block_ != nullptr; }
        Block* operator->() const { return block_; }
        bool IsShared() const { return block_->holders > 1; }

    private:
        explicit Share(std::unique_ptr<Block> block) : block_(block.release()) {}

        Block* block_ = nullptr;
    };

    void PutOnRecord(DatabaseObject& owner) {
        Journal::Stamp made = block_ ? block_->made : 0;
        owner.PreDirty(block_, made);
        NextRevision();
    }

    static const Value& Default() {
        static const Value kDefault{};
        return kDefault;
    }

    Share block_;
};

/// A plug-in's interface on the object; empty when there is no such object or its boss lacks the interface.
template <class Interface>
InterfacePtr<Interface> Query(const UIDRef& object, PMIID iid = Interface::kDefaultIID) {
    return Query<Interface>(object.Find(), iid);
}

/// The object behind any of its interfaces; null when there is none or it lives in no database.
UIDRef GetUIDRef(const IPMUnknown* object);

}  // namespace host
