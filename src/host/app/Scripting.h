#pragma once

// What a script can ask of the host: to get or put a property of an object. Plug-ins provide the properties.

#include <map>
#include <variant>

#include "host/core/Database.h"

namespace host {

/// Names a kind of object, a property or an enumerator, by four characters.
enum class ScriptID : uint32_t {};

constexpr ScriptID MakeScriptID(const char (&characters)[5]) {
    uint32_t id = 0;
    for (const char character : std::string_view(characters)) id = id << 8 | static_cast<uint8_t>(character);
    return ScriptID{id};
}

constexpr ScriptID kApplicationObject = MakeScriptID("Appl");
constexpr ScriptID kDocumentObject = MakeScriptID("Docu");
constexpr ScriptID kPageItemObject = MakeScriptID("Item");
constexpr ScriptID kSwatchObject = MakeScriptID("Swch");

/// An object as scripts see it.
struct IScript {
    ScriptID kind{};
    /// The application stands for the session's workspace, and a preference object for whatever it was got from.
    UIDRef object;

    bool operator==(const IScript&) const = default;
};

/// Nothing, a plain value, an enumerator, an object or a list.
struct ScriptData {
    using List = std::vector<ScriptData>;

    /// Null when it is something else.
    template <class Type>
    const Type* As() const {
        return std::get_if<Type>(&value);
    }

    bool operator==(const ScriptData&) const = default;

    std::variant<std::monostate, bool, int32_t, WideString, ScriptID, IScript, List> value;
};

struct IScriptRequestData {
    enum class Kind { kGet, kPut };

    bool IsPropertyPut() const { return kind == Kind::kPut; }

    Kind kind = Kind::kGet;
    /// What a put gives, or what a get is to return.
    ScriptData data;
};

/// A service that answers properties.
class IScriptProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISCRIPTPROVIDER;

    virtual bool Provides(ScriptID objectKind, ScriptID property) const = 0;
    /// Called only for what it provides, and for an object that exists.
    virtual ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, const IScript& script) = 0;
};

/// The base of providers that group their properties into preference objects.
class PrefsScriptProvider : public CPMUnknown<IScriptProvider> {
public:
    using CPMUnknown::CPMUnknown;

    /// These two deal with the properties that lead to the preference objects, which can only be got.
    bool Provides(ScriptID objectKind, ScriptID property) const override;
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, const IScript& script) override;

protected:
    /// Objects of the owners' kinds get `property`, which returns an object of the kind `preference`.
    void DefinePreference(ScriptID preference, ScriptID property, std::initializer_list<ScriptID> owners);

private:
    std::map<std::pair<ScriptID, ScriptID>, ScriptID> preferences_;
};

/// Both fail with kFailure when no plug-in provides the property, or else with the provider's own code.
ErrorCode GetScriptProperty(const IScript& script, ScriptID property, ScriptData& out);
ErrorCode PutScriptProperty(const IScript& script, ScriptID property, const ScriptData& data);

}  // namespace host
