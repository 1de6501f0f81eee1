#include "facade/metadata/DocumentFacts.h"

namespace corvane {
namespace {

PMString InMillimetres(PMReal points) {
    return Decimal(ToMillimetres(points), 3);
}

}  // namespace

PageMeasures MeasurePages(const IDocument& document) {
    const auto& [size, margins, bleed] = document.Setup();
    return {InMillimetres(size.width),   InMillimetres(size.height), InMillimetres(bleed.top),
            InMillimetres(bleed.bottom), InMillimetres(bleed.left),  InMillimetres(bleed.right)};
}

PMString BaseNameOf(const IDocument& document) {
    const std::u16string& path = document.Name().Units();
    const std::u16string name = path.substr(path.find_last_of(u"/\\") + 1);
    const std::u16string base = name.substr(0, name.rfind(u'.'));
    const bool hasOnlyDots = base.find_first_not_of(u'.') == std::u16string::npos;
    return hasOnlyDots ? u"Untitled" : base;
}

}  // namespace corvane
