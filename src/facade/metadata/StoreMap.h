#pragma once

#include "host/app/Feedback.h"
#include "labels/metadata/MetaDataMaps.h"

namespace corvane {

/// Replaces the document's whole map of that interface. A failure is shown in an alert, and leaves the old map.
template <class Source>
ErrorCode StoreMap(IDocument& document, const MetaDataMap& map) {
    const ErrorCode error = SetMetaDataMap<Source>(document, map);
    if (error) CAlert::ModalAlert(kCorvaneMetaDataSourceInfoCmdKey);
    return error;
}

}  // namespace corvane
