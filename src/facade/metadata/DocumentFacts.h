#pragma once

// A document as the print service's records describe it.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

/// In millimetres, with three decimals.
struct PageMeasures {
    PMString width;
    PMString height;
    PMString bleedTop;
    PMString bleedBottom;
    PMString bleedInside;
    PMString bleedOutside;
};

PageMeasures MeasurePages(const IDocument& document);

/// The document's name without folder and extension. A name can come from outside, as a product's does, but this one
/// always names something directly inside the folder that it is appended to.
PMString BaseNameOf(const IDocument& document);

}  // namespace corvane
