/*
 * Gathers the faces that carry one family name and picks among them by style. Add keeps, for each
 * matching face, the styles that go with the name that matched. NearestTo tries those names
 * through Exactly first; only if none fits does it read traits out of the wanted style's words and
 * compare them with the traits of the fonts.
 */
#include "host/text/fonts/Family.h"

#include <algorithm>

namespace host {
namespace {

struct WeightWord {
    const char* word;
    PMReal weight;
};

/// A word stands before those that it contains.
constexpr WeightWord kWeightWords[] = {
    {"thin", 100}, {"extralight", 200}, {"ultralight", 200}, {"light", 300}, {"medium", 500}, {"semibold", 600},
    {"demi", 600}, {"extrabold", 800},  {"ultrabold", 800},  {"bold", 700},  {"heavy", 900},  {"black", 900},
};

bool HasName(std::span<const PMString> names, const PMString& wanted) {
    return std::ranges::any_of(names, [&](const PMString& name) { return name.EqualsIgnoringCase(wanted); });
}

// Semi-Bold Italic becomes semibolditalic, which gives weight 600 and italic. A style with none of
// the words keeps the defaults, weight 400 and width 100.
FaceTraits TraitsNamedBy(PMString style) {
    style.ToLower();
    style.ReplaceAll(" ", "");
    style.ReplaceAll("-", "");

    FaceTraits traits{.italic = style.Contains("italic") || style.Contains("oblique")};
    const auto* named =
        std::ranges::find_if(kWeightWords, [&](const WeightWord& row) { return style.Contains(row.word); });
    if (named != std::end(kWeightWords)) traits.weight = named->weight;
    if (style.Contains("condensed") || style.Contains("narrow")) traits.width = 75;
    return traits;
}

/// The slant matters most, then the width, then the weight.
auto Distance(const FaceTraits& one, const FaceTraits& other) {
    // Tuples compare from left to right, so a later part counts only when the earlier ones are
    // equal. For a wanted bold italic, a regular italic at (false, 0, 300) beats an upright bold
    // at (true, 0, 0).
    return std::tuple(one.italic != other.italic, std::abs(one.width - other.width),
                      std::abs(one.weight - other.weight));
}

}  // namespace

void Family::Add(std::span<const Face> faces) {
    for (const Face& face : faces) {
        // A face called both Foo, Light and Foo Light, Regular is stored with the style Light in
        // the family Foo, but with Regular in the family Foo Light.
        const auto name =
            std::ranges::find_if(face.names, [&](const FaceName& each) { return HasName(each.families, name_); });
        if (name != face.names.end()) members_.push_back({face.font, name->styles, face.traits});
    }
}

std::shared_ptr<const Font> Family::Exactly(const PMString& style) const {
    const auto found = std::ranges::find_if(members_, [&](const Member& each) { return HasName(each.styles, style); });
    return found == members_.end() ? nullptr : found->font;
}

std::shared_ptr<const Font> Family::NearestTo(const PMString& style) const {
    if (auto exact = Exactly(style)) return exact;
    const FaceTraits wanted = TraitsNamedBy(style);
    const auto nearest =
        std::ranges::min_element(members_, {}, [&](const Member& each) { return Distance(each.traits, wanted); });
    return nearest == members_.end() ? nullptr : nearest->font;
}

std::vector<PMString> Family::Styles() const {
    std::vector<PMString> styles;
    for (const Member& member : members_) {
        if (!HasName(styles, member.styles.front())) styles.push_back(member.styles.front());
    }
    return styles;
}

}  // namespace host
