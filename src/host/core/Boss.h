#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/core/Errors.h"
#include "host/core/Interfaces.h"
#include "host/core/Journal.h"
#include "host/core/Stream.h"

namespace host {

class DatabaseObject;
class IDataBase;
struct ImplementationFactory;

/// An object that carries the interfaces which the boss tables list for its class. Each is made when first asked for.
class Boss : public IPMUnknown {
public:
    explicit Boss(ClassID bossClass) : class_(bossClass) {}
    Boss(const Boss&) = delete;
    Boss& operator=(const Boss&) = delete;

    /// A persistent implementation that a query makes, and that is still as new at the end of the step, is given back
    /// then if nothing but its database holds the boss and that is not the database's root: an object that is only
    /// read pays nothing for data that it lacks. What an implementation returns is good while an InterfacePtr holds
    /// its boss.
    IPMUnknown* QueryInterface(PMIID iid) const final;
    void AddRef() const final { ++references_; }
    void Release() const final;

    ClassID GetClass() const { return class_; }
    /// Null for a boss that lives in no database, such as a command.
    virtual DatabaseObject* AsDatabaseObject() { return nullptr; }

    /// The streams of the persistent implementations that differ from new ones, by ID, with those of absent plug-ins.
    std::vector<StoredData> GetStoredData() const;
    /// Fills a new boss. A stream that its implementation cannot read is left out whole, and reported.
    Status SetStoredData(const std::vector<StoredData>& data);
    /// Fills a new boss of the same class with what GetStoredData would carry over, without going through a list.
    void CopyStoredDataFrom(const Boss& original);

private:
    friend void GiveBackUnchangedImplementations();

    struct Member {
        const ImplementationFactory* factory;
        std::unique_ptr<IPMUnknown> implementation;
    };

    IPMUnknown& Instantiate(const ImplementationFactory& factory) const;
    /// Notes an implementation that a query made, for GiveBackUnchangedImplementations.
    void NoteMadeByQuery(const ImplementationFactory& factory) const;
    void GiveBackIfUnchanged(const ImplementationFactory& factory);
    /// The stream of a persistent implementation that differs from a new one. One that nothing changed since it was
    /// made writes what a new one writes, and is not written out to tell.
    static std::optional<Transfers> ChangedStream(const Member& member);

    ClassID class_;
    mutable int32_t references_ = 0;
    mutable std::vector<Member> members_;
    /// The data of plug-ins that are not loaded, which few objects have.
    std::unique_ptr<std::vector<StoredData>> foreignData_;
};

/// Gives back the persistent implementations that queries made since the last call where they are still as new and
/// nothing but their database holds their boss. Called at the end of each step.
void GiveBackUnchangedImplementations();
/// Forgets what queries made on a database's objects: it closes.
void ForgetImplementationsMadeByQueries(const IDataBase& database);

/// A boss lives until its last InterfacePtr goes.
template <std::derived_from<Boss> Kind, class... Arguments>
InterfacePtr<Kind> MakeBoss(Arguments&&... arguments) {
    return InterfacePtr<Kind>(std::make_unique<Kind>(std::forward<Arguments>(arguments)...).release());
}

/// A new boss of that class, by one of its interfaces; empty when the class lacks it.
template <class Interface>
InterfacePtr<Interface> CreateObject(ClassID bossClass, PMIID iid = Interface::kDefaultIID) {
    return Query<Interface>(MakeBoss<Boss>(bossClass).get(), iid);
}

/// The base of every implementation: it hands the three root operations on to its boss.
template <class Interface>
class CPMUnknown : public Interface {
public:
    explicit CPMUnknown(Boss& boss) : boss_(&boss) {}
    CPMUnknown(const CPMUnknown&) = default;
    /// An implementation stays on its boss: assigning one, as the journal and a copy of the boss do, takes the other's
    /// state and stamp. What it then holds is no longer known to be as new.
    CPMUnknown& operator=(const CPMUnknown& other) {
        if (this != &other) stamp_ = other.IsAsNew() ? 0 : other.stamp_;
        return *this;
    }
    ~CPMUnknown() override = default;

    IPMUnknown* QueryInterface(PMIID iid) const final { return boss_->QueryInterface(iid); }
    void AddRef() const final { boss_->AddRef(); }
    void Release() const final { boss_->Release(); }

    Boss& GetBoss() const { return *boss_; }
    /// Whether nothing has changed the implementation since it was made, so that it holds what a new one holds.
    bool IsAsNew() const { return stamp_ == kNeverChanged; }
    /// For PreDirty, and for reading stored data, before the implementation changes: it is no longer as new.
    Journal::Stamp& StampForChange() {
        if (IsAsNew()) stamp_ = 0;
        return stamp_;
    }

private:
    /// A stamp that no change gives, so that an implementation, of which a document holds many, tells it without a
    /// field of its own.
    static constexpr Journal::Stamp kNeverChanged = UINT64_MAX;

    Boss* boss_;
    Journal::Stamp stamp_ = kNeverChanged;
};

}  // namespace host
