// What a designer does to a template's labels while preparing it.
#pragma once

#include "api/LabelRequests.h"
#include "host/document/Document.h"

namespace corvane {

/// A label that several pairs address ends with the last one's value.
void FillLabelledFrames(IDocument& document, const LabelValuePairs& pairs);

enum class MergeInto { kDocument, kVariableDataPdf };
/// Here a label takes the value of the first pair that addresses it.
ErrorCode MergeLabelCSV(IDocument& document, MergeInto target, LabelMergeRequest& request);

/// Appends, even those that `names` already holds.
void GetDataSourceNames(const IDocument& document, K2Vector<PMString>& names);
ErrorCode EnsureCorvaneLayer(IDocument& document, const PMString& kind);
ErrorCode CreateQRCodeForItem(const UIDRef& item, const PMString& type, const PMString& text);

}  // namespace corvane
