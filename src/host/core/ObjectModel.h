#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "host/core/Boss.h"

namespace host {

/// How the host makes, and for a persistent class saves, one implementation.
struct ImplementationFactory {
    ImplementationID id;
    std::unique_ptr<IPMUnknown> (*create)(Boss& boss);
    /// Reading stored data changes the implementation.
    void (*readWrite)(IPMUnknown& implementation, IPMStream& stream);
    /// For a persistent class: gives an implementation on another boss what the original holds.
    void (*assign)(IPMUnknown& implementation, const IPMUnknown& original);
    /// For a persistent class: whether nothing has changed the implementation since it was made.
    bool (*isAsNew)(const IPMUnknown& implementation);

    /// A class is persistent when it has a ReadWrite(IPMStream&).
    template <class Implementation>
    static constexpr ImplementationFactory For(ImplementationID id) {
        ImplementationFactory factory{id, nullptr, nullptr, nullptr, nullptr};
        factory.create = [](Boss& boss) -> std::unique_ptr<IPMUnknown> {
            return std::make_unique<Implementation>(boss);
        };
        if constexpr (requires { &Implementation::ReadWrite; }) {
            factory.readWrite = [](IPMUnknown& implementation, IPMStream& stream) {
                auto& persistent = static_cast<Implementation&>(implementation);
                if (stream.IsReading()) persistent.StampForChange();
                persistent.ReadWrite(stream);
            };
            static_assert(std::is_copy_assignable_v<Implementation>, "the journal puts back a value by assigning it");
            factory.assign = [](IPMUnknown& implementation, const IPMUnknown& original) {
                static_cast<Implementation&>(implementation) = static_cast<const Implementation&>(original);
            };
            factory.isAsNew = [](const IPMUnknown& implementation) {
                return static_cast<const Implementation&>(implementation).IsAsNew();
            };
        }
        return factory;
    }

    Transfers Write(IPMUnknown& implementation) const;
};

/// One row of a boss table: bosses of that class answer that interface with that implementation.
struct BossInterface {
    ClassID boss;
    PMIID iid;
    ImplementationID implementation;
};

/// Everything that the loaded plug-ins have registered: factories, bosses, translations and resources. There is one at
/// a time.
class ObjectModel {
public:
    ObjectModel();
    ObjectModel(const ObjectModel&) = delete;
    ObjectModel& operator=(const ObjectModel&) = delete;
    ~ObjectModel();

    static ObjectModel& Current();

    void AddFactory(const ImplementationFactory& factory);
    /// The implementation's factory must be known.
    void AddInterface(const BossInterface& row);
    void AddTranslation(const PMString& key, const PMString& text);
    /// The bytes must last as long as the plug-in.
    void AddResource(ResourceID id, std::string_view bytes) { Assert(resources_.emplace(id, bytes).second); }

    const ImplementationFactory* FindFactory(ClassID boss, PMIID iid) const;
    const ImplementationFactory* FindFactory(ClassID boss, ImplementationID implementation) const;
    const PMString* FindTranslation(const PMString& key) const;
    std::string_view GetResource(ResourceID id) const { return resources_.at(id); }
    /// What a new object of a persistent class writes.
    const Transfers& DefaultStream(const ImplementationFactory& factory);

    /// The session's one boss of that class, made when first asked for.
    Boss& SharedBoss(ClassID boss);

    /// A service is a boss class that carries the interface; they come in the order of registration.
    template <class Interface>
    std::vector<InterfacePtr<Interface>> Services() {
        std::vector<InterfacePtr<Interface>> services;
        for (const BossInterface& row : rows_) {
            if (row.iid == Interface::kDefaultIID) services.push_back(Query<Interface>(&SharedBoss(row.boss)));
        }
        return services;
    }

private:
    std::map<ImplementationID, ImplementationFactory> factories_;
    std::map<ImplementationID, Transfers> defaultStreams_;
    std::vector<BossInterface> rows_;
    std::map<std::pair<ClassID, PMIID>, const ImplementationFactory*> interfaces_;
    std::map<PMString, PMString> translations_;
    std::map<ResourceID, std::string_view> resources_;
    std::map<ClassID, InterfacePtr<Boss>> sharedBosses_;
};

/// The boss on which plug-ins offer their facades to each other.
namespace UtilsBoss {

template <class Interface>
InterfacePtr<Interface> QueryUtils(PMIID iid = Interface::kDefaultIID) {
    return Query<Interface>(&ObjectModel::Current().SharedBoss(kUtilsBoss), iid);
}

}  // namespace UtilsBoss
}  // namespace host
