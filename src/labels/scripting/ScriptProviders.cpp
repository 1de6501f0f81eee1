#include "labels/scripting/ScriptProviders.h"

#include <algorithm>

#include "labels/data/ModelFacade.h"
#include "labels/metadata/MetaDataMaps.h"
#include "labels/scripting/LabelProperties.h"

namespace corvane {
namespace {

struct MapProperty {
    ScriptID id;
    const MetaDataMap& (*get)(const IDocument&);
    ErrorCode (*set)(IDocument&, const MetaDataMap&);
};

template <class Source>
constexpr MapProperty MapPropertyFor(ScriptID id) {
    return {id, GetMetaDataMap<Source>, SetMetaDataMap<Source>};
}

constexpr MapProperty kMapProperties[] = {
    MapPropertyFor<ICorvaneMetaDataSourceData>(kProductMapProperty),
    MapPropertyFor<ICorvaneMetaDataOrderSourceData>(kOrderMapProperty),
    MapPropertyFor<ICorvaneMetaDataPostPressSourceData>(kPostPressMapProperty),
    MapPropertyFor<ICorvaneMetaDataShortURLSourceData>(kShortURLMapProperty),
};

const MapProperty* FindMapProperty(ScriptID id) {
    const MapProperty* found = std::ranges::find(kMapProperties, id, &MapProperty::id);
    return found == std::end(kMapProperties) ? nullptr : found;
}

/// Scripts know one error code of the plug-in's.
template <class Body>
ErrorCode Answer(Body body) {
    return Guarded("AccessProperty", kFailure, body) == kSuccess ? kSuccess : kCorvaneScriptError;
}

using StoreRecord = ErrorCode (ICorvaneModelFacade::*)(const UIDRef&, const CorvaneLabelRecord&);

/// An owner without label data answers with the defaults, and takes no put.
ErrorCode AccessLabelRecord(const UIDRef& owner, ScriptID property, IScriptRequestData& request, StoreRecord store) {
    CorvaneLabelRecord record;
    const ErrorCode read = LabelFacade().ReadLabelDataOfItem(owner, record);
    if (!request.IsPropertyPut()) {
        AppendLabelRecordProperty(owner, record, property, request);
        return kSuccess;
    }
    if (read != kSuccess) return read;
    if (const ErrorCode error = ExtractLabelRecordProperty(owner, record, property, request)) return error;
    return (LabelFacade().*store)(owner, record);
}

ErrorCode AccessLabelDefaultsProperty(const UIDRef& owner, ScriptID property, IScriptRequestData& request) {
    return AccessLabelRecord(owner, property, request, &ICorvaneModelFacade::SetLabelDataOfItemOnly);
}

ErrorCode AccessPrintLabelsProperty(const UIDRef& owner, IScriptRequestData& request) {
    if (request.IsPropertyPut()) {
        const auto* printLabels = request.data.As<bool>();
        return printLabels ? LabelFacade().SetLabelPrintFlag(owner.Find(), *printLabels) : kFailure;
    }
    return LabelFacade().GetLabelPrintFlag(owner.Find(), request.data.value.emplace<bool>());
}

ScriptData ToPairs(const MetaDataMap& map) {
    ScriptData::List pairs;
    for (const auto& [key, value] : map) pairs.push_back({ScriptData::List{{key}, {value}}});
    return {std::move(pairs)};
}

/// Whatever is no pair is passed over, and whatever is no text is empty.
MetaDataMap FromPairs(const ScriptData::List& pairs) {
    const auto textOf = [](const ScriptData& data) {
        return data.As<WideString>() ? *data.As<WideString>() : WideString();
    };
    MetaDataMap map;
    for (const ScriptData& element : pairs) {
        const auto* pair = element.As<ScriptData::List>();
        if (pair && pair->size() == 2) map[textOf(pair->front())] = textOf(pair->back());
    }
    return map;
}

ErrorCode AccessMetaDataMapProperty(IDocument& document, const MapProperty& map, IScriptRequestData& request) {
    if (request.IsPropertyPut()) {
        const auto* pairs = request.data.As<ScriptData::List>();
        return pairs ? map.set(document, FromPairs(*pairs)) : kFailure;
    }
    request.data = ToPairs(map.get(document));
    return kSuccess;
}

}  // namespace

bool CorvaneLabelScriptProvider::Provides(ScriptID objectKind, ScriptID property) const {
    return objectKind == kPageItemObject && IsLabelRecordProperty(property);
}

ErrorCode CorvaneLabelScriptProvider::AccessProperty(ScriptID property, IScriptRequestData& request,
                                                     const IScript& script) {
    return Answer(
        [&] { return AccessLabelRecord(script.object, property, request, &ICorvaneModelFacade::SetLabelDataOfItem); });
}

CorvaneLabelPrefsScriptProvider::CorvaneLabelPrefsScriptProvider(Boss& boss) : PrefsScriptProvider(boss) {
    DefinePreference(kLabelPrefsObject, kLabelPrefsProperty, {kApplicationObject});
    DefinePreference(kLabelDefaultsObject, kLabelDefaultsProperty, {kApplicationObject, kDocumentObject});
    DefinePreference(kMetaDataObject, kMetaDataProperty, {kDocumentObject});
}

bool CorvaneLabelPrefsScriptProvider::Provides(ScriptID objectKind, ScriptID property) const {
    if (objectKind == kLabelPrefsObject) return property == kPrintLabelsProperty;
    if (objectKind == kLabelDefaultsObject) return IsLabelRecordProperty(property);
    if (objectKind == kMetaDataObject) return FindMapProperty(property) != nullptr;
    return PrefsScriptProvider::Provides(objectKind, property);
}

ErrorCode CorvaneLabelPrefsScriptProvider::AccessProperty(ScriptID property, IScriptRequestData& request,
                                                          const IScript& script) {
    return Answer([&] {
        if (property == kPrintLabelsProperty) return AccessPrintLabelsProperty(script.object, request);
        if (IsLabelRecordProperty(property)) return AccessLabelDefaultsProperty(script.object, property, request);
        if (const MapProperty* map = FindMapProperty(property)) {
            return AccessMetaDataMapProperty(script.object.Get<IDocument>(), *map, request);
        }
        return PrefsScriptProvider::AccessProperty(property, request, script);
    });
}

}  // namespace corvane
