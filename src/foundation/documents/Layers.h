#pragma once

// A layer matches a name part when its name contains it, so the empty part matches every layer.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

Layer& CreateLayerIfMissing(IDocument& document, const PMString& name);

void SetLayersVisibleByName(IDocument& document, const PMString& namePart, bool visible);
void SetLayersLockedByName(IDocument& document, const PMString& namePart, bool locked);
void SetLayersPrintableByName(IDocument& document, const PMString& namePart, bool printable);
void SetAllLayersVisible(IDocument& document, bool visible);
void SetAllLayersPrintable(IDocument& document, bool printable);
/// The other layers get `othersPrintable`, and the matching ones the opposite.
void SetLayersPrintableExclusive(IDocument& document, const PMString& namePart, bool othersPrintable);

// Both leave at least one layer.

/// Deletes the unused layers that don't match, and shows those that do.
void DeleteUnusedLayersExcept(IDocument& document, const PMString& namePart);
void DeleteUnusedLayersByName(IDocument& document, const PMString& namePart);

}  // namespace corvane
