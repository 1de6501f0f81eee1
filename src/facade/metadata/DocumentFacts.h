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

/// Only letters make an extension: the name may be a product's, such as "Card 8.6 x 5.2".
PMString NameWithoutExtension(const IDocument& document);
/// The same, fit for a file. Whatever a product is called, this names something directly inside the folder that it is
/// appended to.
PMString BaseNameOf(const IDocument& document);

}  // namespace corvane
