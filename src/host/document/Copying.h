#pragma once

#include "host/core/Database.h"

namespace host {

class IDocument;

// Copies are appended in order and carry tags, plug-in data, adornments and masters under new UIDs. Frames that are
// threaded stay so among the copies of one call; the copy of a story always has the whole text.

/// Copies pages of the document, or spreads with all their pages, together with the items on them. Neighbours in the
/// list that shared a spread share one again. Returns the new spreads.
Result<UIDList> CopyPages(IDocument& document, const UIDList& pagesOrSpreads);

/// The same, but the copies become master spreads.
Result<UIDList> CopyAsMasters(IDocument& document, const UIDList& pagesOrSpreads);

}  // namespace host
