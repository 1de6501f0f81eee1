#pragma once

#include <cstdint>

namespace host {

/// Steps of the host's work that grow with a document, counted on the calling thread. A test compares them between
/// inputs of two sizes, so that work which grows faster than its input shows on any machine, however loaded.
struct WorkCounts {
    /// Stories laid out anew, not taken from their cache.
    int64_t layouts = 0;
    /// Items that the walks of documents and items visited.
    int64_t itemsVisited = 0;
    /// Picture files read and judged, not known from before.
    int64_t picturesRead = 0;
    /// Pages that the PDF export went through to learn where each page that it writes stands in its document.
    int64_t pagesLookedUp = 0;
    /// Objects of PDF files, each counted when it gets its number.
    int64_t pdfObjects = 0;
};

/// This thread's counts, which anyone may reset.
WorkCounts& CountedWork();

}  // namespace host
