/*
 * Turns swatch records into document swatches, and the spot colours that a document uses into a
 * numbered map. In the first direction, TypeOf and ColorOf interpret the record's free text; in
 * the second, UpdateSpotColorMetaData collects the names, has BuildSpotColorMap number them and
 * stores the result.
 */
#include "facade/documents/Swatches.h"

#include <algorithm>
#include <optional>
#include <set>

#include "facade/metadata/StoreMap.h"
#include "labels/color/Swatches.h"

namespace corvane {
namespace {

// "Process" wins over "Spot" where the text has both, and a text with neither is a process colour
// too.
ColorType TypeOf(const CorvaneSwatchPR& swatch) {
    const bool isSpot = !swatch.colorType.Contains("Process") && swatch.colorType.Contains("Spot");
    return isSpot ? ColorType::kSpot : ColorType::kProcess;
}

std::optional<Color> ColorOf(const CorvaneSwatchPR& swatch) {
    constexpr std::pair<const char*, ColorSpace> kSpaces[] = {
        {"CMYK", ColorSpace::kCMYK}, {"Lab", ColorSpace::kLab}, {"RGB", ColorSpace::kRGB}};

    for (const auto& [word, space] : kSpaces) {
        if (!swatch.colorSpace.Contains(word)) continue;
        Color color{.space = space};
        // Takes no more than the space has and the record gives: of four RGB values the first
        // three, while a CMYK record with two leaves the others at their defaults.
        const int32_t count = std::min(Count(swatch.components), space == ColorSpace::kCMYK ? 4 : 3);
        std::copy_n(swatch.components.begin(), count, color.components.begin());
        return color;
    }
    return std::nullopt;
}

}  // namespace

ErrorCode CreateSwatches(IDocument& document, const std::map<PMString, CorvaneSwatchPR*>& swatches) {
    for (const auto& [key, swatch] : swatches) {
        if (!swatch) continue;
        if (const std::optional<Color> color = ColorOf(*swatch)) {
            CorvaneColorSwatchCommand::CreateColorSwatch(document, swatch->name, TypeOf(*swatch), *color);
        } else {
            Warn("the swatch \"" + swatch->name.GetUTF8String() + "\" is in no known colour space");
        }
    }
    return swatches.empty() ? kFailure : kSuccess;
}

MetaDataMap BuildSpotColorMap(const SpotColorList& uses, const PMString& excluded) {
    MetaDataMap map;
    // The empty name counts as already seen, so it never gets a number.
    std::set<PMString> passed{PMString()};
    for (const PMString& name : uses) {
        // Numbers follow the map's size, so what is skipped leaves no gap: "Gold", "Black",
        // "Gold", "Red" without "black" give 1 Gold and 2 Red.
        if (passed.insert(name).second && !name.EqualsIgnoringCase(excluded))
            map.emplace(Decimal(Count(map) + 1), name);
    }
    return map;
}

ErrorCode UpdateSpotColorMetaData(IDocument& document, const PMString& excluded) {
    const SpotColorList uses = CollectDocumentSpotColors(document);
    // Tests the uses, not the built map: if they hold nothing but the excluded colour, an empty
    // map replaces the old one.
    if (uses.empty()) return kFailure;
    return StoreMap<ICorvaneMetaDataSpotColorSourceData>(document, BuildSpotColorMap(uses, excluded));
}

}  // namespace corvane
