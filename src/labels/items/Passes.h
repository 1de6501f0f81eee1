#pragma once

// Passes over the items on a document's pages, those in groups included.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

void SetLockOfLabelledItems(IDocument& document, bool lock);
/// Locks or unlocks all but labelled frames and calendar labels, on the master spreads too.
void ApplyToUnlabelledItems(IDocument& document, bool lock);
/// False, with the selection as it was, when every label's text fits.
bool SelectFirstOversetLabelledTextFrame(const IDocument& document);

/// Every item of the document, wherever it lies.
int32_t CountDocumentItems(const IDocument& document);

// Preparing a template

/// Page copies get new UIDs, so before they are made, each label notes the UID by which jobs know it.
void StampOrgSelfUIDs(IDocument& document);
void SetUseCropMarksOnAllPages(IDocument& document, bool useCropMarks);
/// Takes the fill off the text labels, where designers put one to see them.
void ClearTextLabelFill(IDocument& document);
inline constexpr auto& ClearTextLabelStroke = ClearTextLabelFill;
/// Both spare the calendar labels.
void ClearLabelledGraphicFrames(IDocument& document);
void ClearLabelledTextFrames(IDocument& document);

}  // namespace corvane
