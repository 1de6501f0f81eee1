/*
 * Holds what plug-ins register, answers lookups from it, and makes shared bosses and default
 * streams on first request. A factory has to be added before an interface that names it, because
 * AddInterface stores a pointer into factories_, which the lookups then return. The constructor
 * and destructor set and clear the pointer behind Current().
 */
#include "host/core/ObjectModel.h"

namespace host {
namespace {

ObjectModel* currentModel = nullptr;

class BoolData final : public CPMUnknown<IBoolData> {
public:
    using CPMUnknown::CPMUnknown;

    void Set(bool value) override { value_ = value; }
    bool Get() const override { return value_; }

private:
    bool value_ = false;
};

}  // namespace

Transfers ImplementationFactory::Write(IPMUnknown& implementation) const {
    IPMStream stream = IPMStream::ForWriting();
    readWrite(implementation, stream);
    return stream.TakeWritten();
}

ObjectModel::ObjectModel() {
    Assert(!currentModel);
    currentModel = this;
    AddFactory(ImplementationFactory::For<BoolData>(kBoolDataImpl));
}

ObjectModel::~ObjectModel() {
    // Bosses go while Current() still answers, so that whatever their destruction calls can reach
    // the model; as plain members they would go after the pointer is null.
    sharedBosses_.clear();
    currentModel = nullptr;
}

ObjectModel& ObjectModel::Current() {
    Assert(currentModel);
    return *currentModel;
}

void ObjectModel::AddFactory(const ImplementationFactory& factory) {
    Assert(factories_.emplace(factory.id, factory).second);
}

void ObjectModel::AddInterface(const BossInterface& row) {
    // at() throws for an unknown implementation. The pointer stays good as factories are added,
    // since std::map never moves its nodes.
    Assert(interfaces_.emplace(std::pair(row.boss, row.iid), &factories_.at(row.implementation)).second);
    rows_.push_back(row);
}

void ObjectModel::AddTranslation(const PMString& key, const PMString& text) {
    Assert(translations_.emplace(key, text).second);
}

const ImplementationFactory* ObjectModel::FindFactory(ClassID boss, PMIID iid) const {
    const auto found = interfaces_.find({boss, iid});
    return found == interfaces_.end() ? nullptr : found->second;
}

const ImplementationFactory* ObjectModel::FindFactory(ClassID boss, ImplementationID implementation) const {
    // Keys sort by boss and then by interface, so the boss's rows are adjacent; PMIID{} has to
    // sort before its first one.
    for (auto row = interfaces_.lower_bound({boss, PMIID{}}); row != interfaces_.end() && row->first.first == boss;
         ++row) {
        if (row->second->id == implementation) return row->second;
    }
    return nullptr;
}

const PMString* ObjectModel::FindTranslation(const PMString& key) const {
    const auto found = translations_.find(key);
    return found == translations_.end() ? nullptr : &found->second;
}

const Transfers& ObjectModel::DefaultStream(const ImplementationFactory& factory) {
    const auto [entry, isNew] = defaultStreams_.try_emplace(factory.id);
    if (isNew) entry->second = factory.Write(*factory.create(SharedBoss(kUtilsBoss)));
    return entry->second;
}

Boss& ObjectModel::SharedBoss(ClassID boss) {
    // The reference survives other shared bosses being added while this one is made.
    InterfacePtr<Boss>& shared = sharedBosses_[boss];
    if (!shared) shared = MakeBoss<Boss>(boss);
    return *shared;
}

}  // namespace host
