#pragma once

#include "api/ScriptIDs.h"

namespace corvane {

/// The label of a page item. A change goes through the label facade, and so shows or hides the label too.
class CorvaneLabelScriptProvider final : public CPMUnknown<IScriptProvider> {
public:
    using CPMUnknown::CPMUnknown;

    bool Provides(ScriptID objectKind, ScriptID property) const override;
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, const IScript& script) override;
};

/// Whether labels print, the label defaults, and a document's maps.
class CorvaneLabelPrefsScriptProvider final : public PrefsScriptProvider {
public:
    explicit CorvaneLabelPrefsScriptProvider(Boss& boss);

    bool Provides(ScriptID objectKind, ScriptID property) const override;
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, const IScript& script) override;
};

}  // namespace corvane
