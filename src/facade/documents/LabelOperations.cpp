#include "facade/documents/LabelOperations.h"

#include <algorithm>
#include <set>

#include "api/StringKeys.h"
#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/Layers.h"
#include "foundation/documents/PageItems.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/items/LabelledItems.h"
#include "labels/items/PlacingValues.h"
#include "labels/items/QRCodes.h"
#include "output/fill/DataMerge.h"
#include "output/fill/VariableData.h"

namespace corvane {
namespace {

/// Words with the keys of their layers' names. The first that a kind contains decides.
constexpr std::pair<const char*, const char*> kLayerKinds[] = {
    {"variabledata", kCorvaneLayerForVariableDataStringKey},
    {"print", kCorvaneLayerForPrintStringKey},
    {"web", kCorvaneLayerForWebStringKey},
    {"all", kCorvaneLayerForAllStringKey},
};

/// Empty for an item that can take no value.
PMString FillableName(const UIDRef& item) {
    return IsFrame(ClassifyItem(item)) ? GetLabelRecordName(item) : PMString();
}

void FillLabel(const UIDRef& item, const PMString& value) {
    if (ClassifyItem(item) == ItemKind::kGraphicFrame && IsQRCodeLabel(item)) {
        SelectPageItem(item);
        CreateQRCodeInSelection("plaintext", value);
    } else {
        ApplyValueToLabelledItem(item, value);
    }
}

/// Every label of the document, without a value.
LabelObjectMap TemplateObjects(const IDocument& document) {
    LabelObjectMap objects;
    ForEachLabelledItem(document, [&](const UIDRef& item) {
        const int32_t id = UIDToNumber(item.GetUID());
        objects.insert({id, {.ItemId = id, .MergeItemId = id, .Label = FillableName(item)}});
    });
    return objects;
}

LabelObjectMap ObjectsWithValues(const LabelObjectMap& templateObjects, const LabelValuePairs& pairs) {
    LabelObjectMap objects;
    for (const auto& entry : templateObjects) {
        const auto addresses = [&](const auto& pair) { return entry.second.Label.Contains(pair.first); };
        if (const auto pair = std::ranges::find_if(pairs, addresses); pair != pairs.end()) {
            objects.insert(objects.end(), entry)->second.Value = pair->second;
        }
    }
    return objects;
}

LabelCSVList SelectedRecordSets(const IDocument& document, LabelMergeRequest& request) {
    const LabelObjectMap templateObjects = TemplateObjects(document);
    LabelCSVList records;
    for (const int32_t number : std::set(request.SelectedRecords.begin(), request.SelectedRecords.end())) {
        if (number < 1 || number > request.RecordCount) continue;
        records.push_back({.PageCount = request.PageCount,
                           .LabelObjects = ObjectsWithValues(templateObjects, request.RecordValues[number - 1])});
    }
    return records;
}

}  // namespace

void FillLabelledFrames(IDocument& document, const LabelValuePairs& pairs) {
    ForEachLabelledItem(document, [&](const UIDRef& item) {
        const PMString name = FillableName(item);
        for (const auto& [labelText, value] : pairs) {
            if (!name.empty() && name.Contains(labelText)) FillLabel(item, value);
        }
    });
}

ErrorCode MergeLabelCSV(IDocument& document, MergeInto target, LabelMergeRequest& request) {
    const LabelCSVList records = SelectedRecordSets(document, request);
    return target == MergeInto::kDocument ? RunDataMerge(document, records)
                                          : RunVariableDataMerge(document, request.GetFile(), records);
}

void GetDataSourceNames(const IDocument& document, K2Vector<PMString>& names) {
    K2Vector<PMString> found;
    CollectDataSourceNames(document, found);
    names.insert(names.end(), found.begin(), found.end());
}

ErrorCode EnsureCorvaneLayer(IDocument& document, const PMString& kind) {
    for (const auto& [word, layerKey] : kLayerKinds) {
        if (!kind.Contains(word)) continue;
        CreateLayerIfMissing(document, Translated(layerKey));
        return kSuccess;
    }
    return kFailure;
}

ErrorCode CreateQRCodeForItem(const UIDRef& item, const PMString& type, const PMString& text) {
    return IsLabelled(item) ? CreateQRCodeInSelection(type, text) : kFailure;
}

}  // namespace corvane
