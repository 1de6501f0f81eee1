#pragma once

// What a document costs in memory, counted before work that input asks for makes it grow.

#include "host/core/Database.h"

namespace host {

class IDocument;

struct Footprint {
    int64_t pages = 0;
    /// Pages, spreads, items, stories, tables, cells and all the others.
    int64_t objects = 0;
    int64_t characters = 0;

    /// By the costs of limits::kBytesPerPage and its neighbours.
    int64_t Bytes() const;

    Footprint operator+(const Footprint& other) const;
    Footprint operator*(int64_t times) const;
};

/// It walks the document's stories.
Footprint FootprintOf(const IDocument& document);
/// Of pages, or of spreads with all their pages, and of all that is on them: what a copy of them adds.
Footprint FootprintOf(const UIDList& pagesOrSpreads);

/// Whether the document can gain that much, in pages and in memory. It walks the document.
Status CheckRoomFor(const IDocument& document, const Footprint& more);

}  // namespace host
