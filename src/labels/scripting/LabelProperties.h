#pragma once

// Between the fields of a label record and script values.

#include "api/ICorvaneLabelData.h"
#include "api/ScriptIDs.h"

namespace corvane {

bool IsLabelRecordProperty(ScriptID property);

// `owner` holds the record. Colours are swatches of its document; the default colour is nothing. A put of what a get
// gave changes nothing.

/// Answers a get.
void AppendLabelRecordProperty(const UIDRef& owner, const CorvaneLabelRecord& record, ScriptID property,
                               IScriptRequestData& request);
/// Takes what a put gives. A value of another type fails, and changes nothing.
ErrorCode ExtractLabelRecordProperty(const UIDRef& owner, CorvaneLabelRecord& record, ScriptID property,
                                     const IScriptRequestData& request);

}  // namespace corvane
