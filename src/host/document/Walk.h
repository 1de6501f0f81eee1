#pragma once

#include <functional>

#include "host/core/Database.h"

namespace host {

class IDocument;
class PageItem;
class Spread;

/// The master spreads, then the others.
void ForEachSpread(const IDocument& document, const std::function<void(Spread&)>& visit);

/// Every item of every spread, each before all that it holds: the children of a group, the graphic of a frame, and the
/// inline items of its stories and their tables.
void ForEachItem(const IDocument& document, const std::function<void(PageItem&)>& visit);
/// The same for one item and all that it holds.
void ForEachItemWithin(PageItem& item, const std::function<void(PageItem&)>& visit);

/// The Links that some graphic shows, each once, by UID. It walks the document.
UIDList LinksInUse(const IDocument& document);

}  // namespace host
