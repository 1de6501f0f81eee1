#pragma once

#include "host/document/Graphic.h"
#include "host/render/pdf/Syntax.h"

namespace host {

struct PageBoxes {
    PMRect trim;
    PMRect bleed;
    /// The whole sheet, with the room for marks.
    PMRect media;

    bool operator==(const PageBoxes&) const = default;
};

/// A painted page. It refers to nothing, so the slow rest of the work can be done on any thread.
struct PdfPage {
    /// A code that is yet to be encoded and drawn.
    struct PendingCode {
        /// Where in the content it belongs.
        size_t offset;
        QRCode code;
        PMRect box;
    };

    /// In PDF's coordinates, y upwards.
    PageBoxes boxes;
    PdfText content;
    std::vector<PendingCode> codes;
};

/// The page's content stream, complete and deflated.
std::string FinishContent(const PdfPage& page);

}  // namespace host
