#include "host/core/Boss.h"

#include <algorithm>
#include <utility>

#include "host/core/Database.h"
#include "host/core/ObjectModel.h"
#include "host/core/StoredDataJson.h"

namespace host {
namespace {

struct MadeByQuery {
    const IDataBase* database;
    UID uid;
    const ImplementationFactory* factory;
};

/// What queries made since the end of the last step. Objects live on one thread.
std::vector<MadeByQuery>& ImplementationsMadeByQueries() {
    static std::vector<MadeByQuery> made;
    return made;
}

}  // namespace

IPMUnknown* Boss::QueryInterface(PMIID iid) const {
    if (iid == IID_IBOSS) return const_cast<Boss*>(this);
    const ImplementationFactory* factory = ObjectModel::Current().FindFactory(class_, iid);
    if (!factory) return nullptr;
    const size_t count = members_.size();
    IPMUnknown& implementation = Instantiate(*factory);
    if (members_.size() > count) NoteMadeByQuery(*factory);
    return &implementation;
}

void Boss::Release() const {
    if (--references_ == 0) std::default_delete<const Boss>()(this);
}

IPMUnknown& Boss::Instantiate(const ImplementationFactory& factory) const {
    const auto found = std::ranges::find(members_, &factory, &Member::factory);
    if (found != members_.end()) return *found->implementation;

    // Making an interface that was always there in principle does not change the boss.
    std::unique_ptr<IPMUnknown> implementation = factory.create(const_cast<Boss&>(*this));
    return *members_.emplace_back(Member{&factory, std::move(implementation)}).implementation;
}

void Boss::NoteMadeByQuery(const ImplementationFactory& factory) const {
    if (!factory.readWrite) return;
    // A database's root, the document or the workspace, is one of a kind, and its data is read by reference.
    const DatabaseObject* object = const_cast<Boss*>(this)->AsDatabaseObject();
    if (object && object->GetUID() != IDataBase::kRootUID) {
        ImplementationsMadeByQueries().push_back({&object->GetDataBase(), object->GetUID(), &factory});
    }
}

void Boss::GiveBackIfUnchanged(const ImplementationFactory& factory) {
    // Whoever holds the boss may hold what the implementation returned.
    if (references_ > 1) return;
    const auto found = std::ranges::find(members_, &factory, &Member::factory);
    if (found == members_.end() || ChangedStream(*found)) return;
    members_.erase(found);
    if (members_.empty()) members_.shrink_to_fit();
}

void GiveBackUnchangedImplementations() {
    for (const MadeByQuery& made : std::exchange(ImplementationsMadeByQueries(), {})) {
        if (DatabaseObject* object = made.database->Find(made.uid)) object->GiveBackIfUnchanged(*made.factory);
    }
}

void ForgetImplementationsMadeByQueries(const IDataBase& database) {
    std::erase_if(ImplementationsMadeByQueries(), [&](const MadeByQuery& made) { return made.database == &database; });
}

std::optional<Transfers> Boss::ChangedStream(const Member& member) {
    if (!member.factory->readWrite || member.factory->isAsNew(*member.implementation)) return std::nullopt;
    Transfers transfers = member.factory->Write(*member.implementation);
    if (transfers == ObjectModel::Current().DefaultStream(*member.factory)) return std::nullopt;
    return transfers;
}

std::vector<StoredData> Boss::GetStoredData() const {
    std::vector<StoredData> data = foreignData_ ? *foreignData_ : std::vector<StoredData>();
    for (const Member& member : members_) {
        if (auto transfers = ChangedStream(member)) data.push_back({member.factory->id, std::move(*transfers)});
    }
    std::ranges::sort(data, {}, &StoredData::implementation);
    return data;
}

void Boss::CopyStoredDataFrom(const Boss& original) {
    Assert(class_ == original.class_ && !foreignData_);
    if (original.foreignData_) foreignData_ = std::make_unique<std::vector<StoredData>>(*original.foreignData_);
    // The class is the same, and so are the factories. What is still as new stays unmade; the rest was stored, copied
    // or changed, and is carried over without writing it out. One that was changed back to as new is carried over too:
    // that costs the copy the room of the member and changes nothing that is stored.
    for (const Member& member : original.members_) {
        if (!member.factory->readWrite || member.factory->isAsNew(*member.implementation)) continue;
        member.factory->assign(Instantiate(*member.factory), *member.implementation);
    }
}

Status Boss::SetStoredData(const std::vector<StoredData>& data) {
    Status status;
    for (const StoredData& stored : data) {
        const ImplementationFactory* factory = ObjectModel::Current().FindFactory(class_, stored.implementation);
        if (!factory || !factory->readWrite) {
            if (!foreignData_) foreignData_ = std::make_unique<std::vector<StoredData>>();
            foreignData_->push_back(stored);
            continue;
        }
        IPMStream stream = IPMStream::ForReading(stored.transfers);
        factory->readWrite(Instantiate(*factory), stream);
        // Values left over mean that the stream is not the class's, just as a missing one does, and would be lost.
        if (!stream.IsGood() || stream.UnreadCount() > 0) {
            std::erase_if(members_, [&](const Member& member) { return member.factory == factory; });
            const char* why = stream.IsGood() ? "it holds more values than its class reads"
                                              : "it lacks a value, or holds one of another kind";
            status = Error{"plug-in data \"" + FormatID(static_cast<uint32_t>(factory->id)) + "\" is damaged: " + why};
        }
    }
    return status;
}

}  // namespace host
