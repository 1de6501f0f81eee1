/*
 * Routes a script's get or put to the first provider that claims the property for that kind of
 * object. Preference objects are reached the same way: a get on the owner returns an object of
 * another kind, on which the script then asks for the actual properties.
 */
#include "host/app/Scripting.h"

#include "host/core/ObjectModel.h"

namespace host {
namespace {

ErrorCode Dispatch(const IScript& script, ScriptID property, IScriptRequestData& request) {
    if (!script.object.Find()) return kFailure;
    for (const auto& provider : ObjectModel::Current().Services<IScriptProvider>()) {
        // The first match settles it: if that provider fails, its code is returned and no other is
        // asked.
        if (provider->Provides(script.kind, property)) return provider->AccessProperty(property, request, script);
    }
    return kFailure;
}

}  // namespace

bool PrefsScriptProvider::Provides(ScriptID objectKind, ScriptID property) const {
    return preferences_.contains({objectKind, property});
}

ErrorCode PrefsScriptProvider::AccessProperty(ScriptID property, IScriptRequestData& request, const IScript& script) {
    if (request.IsPropertyPut()) return kFailure;
    // Only the kind changes, and the owner's reference is kept. A later request on the result is
    // thus dispatched by the preference's kind but still reaches the owner. The lookup with at()
    // relies on Provides having said yes.
    request.data = {IScript{preferences_.at({script.kind, property}), script.object}};
    return kSuccess;
}

void PrefsScriptProvider::DefinePreference(ScriptID preference, ScriptID property,
                                           std::initializer_list<ScriptID> owners) {
    for (const ScriptID owner : owners) preferences_[{owner, property}] = preference;
}

ErrorCode GetScriptProperty(const IScript& script, ScriptID property, ScriptData& out) {
    IScriptRequestData request{IScriptRequestData::Kind::kGet};
    // On failure `out` keeps its old value.
    if (const ErrorCode error = Dispatch(script, property, request)) return error;
    out = std::move(request.data);
    return kSuccess;
}

ErrorCode PutScriptProperty(const IScript& script, ScriptID property, const ScriptData& data) {
    IScriptRequestData request{IScriptRequestData::Kind::kPut, data};
    return Dispatch(script, property, request);
}

}  // namespace host
