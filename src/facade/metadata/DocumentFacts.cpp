/*
 * Reads a document's measures and name in the form that records and file paths need. BaseNameOf
 * builds on NameWithoutExtension and makes its result fit for a path.
 */
#include "facade/metadata/DocumentFacts.h"

#include <algorithm>

namespace corvane {
namespace {

PMString InMillimetres(PMReal points) {
    return Decimal(ToMillimetres(points), 3);
}

bool IsLetter(char16_t unit) {
    return (u'a' <= unit && unit <= u'z') || (u'A' <= unit && unit <= u'Z');
}

}  // namespace

PageMeasures MeasurePages(const IDocument& document) {
    const auto& [size, margins, bleed] = document.Setup();
    return {InMillimetres(size.width),   InMillimetres(size.height), InMillimetres(bleed.top),
            InMillimetres(bleed.bottom), InMillimetres(bleed.left),  InMillimetres(bleed.right)};
}

PMString NameWithoutExtension(const IDocument& document) {
    const std::u16string& name = document.Name().Units();
    const size_t dot = name.rfind(u'.');
    // "Flyer.indd" loses its ending, while "Card 8.6 x 5.2" keeps the "2" after its last dot. A
    // lone dot at the end counts as an extension and goes.
    const bool hasExtension = dot != std::u16string::npos && std::ranges::all_of(name.substr(dot + 1), IsLetter);
    return hasExtension ? name.substr(0, dot) : name;
}

PMString BaseNameOf(const IDocument& document) {
    PMString name = NameWithoutExtension(document);
    name.ReplaceAll("/", "_");
    name.ReplaceAll("\\", "_");
    // Also true of an empty name. As a folder, "." or ".." would lead back to the parent or out of
    // it.
    const bool hasOnlyDots = name.Units().find_first_not_of(u'.') == std::u16string::npos;
    return hasOnlyDots ? "Untitled" : name;
}

}  // namespace corvane
