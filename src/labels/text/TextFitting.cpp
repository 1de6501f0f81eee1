#include "labels/text/TextFitting.h"

#include <cmath>
#include <numeric>

#include "host/core/Commands.h"
#include "host/core/Limits.h"
#include "host/text/Layout.h"
#include "labels/text/TextAttributes.h"

namespace corvane {
namespace {

/// The searches count in whole thousandths of the unscaled width.
using Permille = int32_t;

constexpr PMReal kPermillePerUnit = 1000;
constexpr auto kNarrowest = static_cast<Permille>(limits::kMinTextScale * kPermillePerUnit);
constexpr auto kWidest = static_cast<Permille>(limits::kMaxTextScale * kPermillePerUnit);
/// A search ends when a scale that fits and one that doesn't are this close.
constexpr Permille kCloseEnough = 5;
/// How far below the probe's first fit the search starts.
constexpr Permille kProbeMargin = 100;

struct Bracket {
    Permille low;
    Permille high;
    Permille limit;
};

Permille ToPermille(PMReal scale) {
    return static_cast<Permille>(std::fmin(std::fmax(scale * kPermillePerUnit, 0), kWidest));
}

Permille PresentScale(const TextRange& range) {
    return ToPermille(GetTextAttributeReal(range, &CharacterStyle::horizontalScale));
}

/// None for bounds that hold no scale which the host can set: one of them no number, or the top below the bottom or
/// below the narrowest scale. A search then would end on a scale that nobody asked for, too narrow to read.
std::optional<Bracket> BracketOf(const TextRange& range, const FitBounds& bounds) {
    const PMReal top = bounds.maxValue.value_or(GetTextAttributeReal(range, &CharacterStyle::horizontalScale));
    if (std::isnan(bounds.minValue) || std::isnan(top) || std::isnan(bounds.limit)) return std::nullopt;
    const Bracket bracket{std::max(ToPermille(bounds.minValue), kNarrowest), ToPermille(top), ToPermille(bounds.limit)};
    return bracket.low <= bracket.high ? std::optional(bracket) : std::nullopt;
}

bool FitsAt(const TextRange& range, Permille scale) {
    ApplyHorizontalScale(range, scale / kPermillePerUnit);
    return !Compose(range.story).overset;
}

std::optional<Permille> LargestFittingScale(const TextRange& range, Bracket bracket) {
    std::optional<Permille> best;
    Permille middle = 0;
    do {
        middle = std::midpoint(bracket.low, bracket.high);
        if (FitsAt(range, middle)) {
            best = bracket.low = middle;
            if (bracket.high - middle <= kCloseEnough) break;
        } else {
            bracket.high = middle;
        }
    } while (middle > bracket.limit && bracket.low < bracket.high);
    return best;
}

/// Halves the way down until the text fits, and answers a little less than that.
std::optional<Permille> ProbeShrinkLowerBound(const TextRange& range, const Bracket& bracket) {
    for (Permille scale = bracket.high; scale > std::max(bracket.low, kNarrowest);) {
        scale = std::midpoint(bracket.low, scale);
        if (FitsAt(range, scale)) return scale > kProbeMargin ? std::optional(scale - kProbeMargin) : std::nullopt;
    }
    return std::nullopt;
}

/// Doubles the scale until the text no longer fits. Some text always does: an empty one, or one that sizes its frame.
std::optional<Permille> ProbeGrowUpperBound(const TextRange& range, const Bracket& bracket) {
    for (Permille scale = std::max(bracket.high, kNarrowest); scale < kWidest;) {
        scale = std::min(2 * scale, kWidest);
        if (!FitsAt(range, scale)) return scale;
    }
    return std::nullopt;
}

std::optional<Permille> FitScaleShrinking(const TextRange& range, Bracket bracket) {
    bracket.low = ProbeShrinkLowerBound(range, bracket).value_or(bracket.low);
    return LargestFittingScale(range, bracket);
}

std::optional<Permille> FitScaleGrowing(const TextRange& range, Bracket bracket) {
    const Permille present = PresentScale(range);
    const auto tooWide = ProbeGrowUpperBound(range, bracket);
    return tooWide ? LargestFittingScale(range, {present, *tooWide, bracket.limit}) : std::nullopt;
}

/// Every try changes the text, so a search that finds nothing is taken back: each run has its own scale again.
void FitBy(decltype(FitScaleShrinking) search, const TextRange& range, const FitBounds& bounds) {
    const std::optional<Bracket> bracket = BracketOf(range, bounds);
    if (!bracket) return;
    AbortableCmdSeq tries;
    if (const auto scale = search(range, *bracket)) {
        ApplyHorizontalScale(range, *scale / kPermillePerUnit);
    } else {
        tries.RollBack();
    }
}

}  // namespace

void ShrinkTextToFrame(const TextRange& range, const FitBounds& bounds) {
    if (Compose(range.story).overset) FitBy(FitScaleShrinking, range, bounds);
}

void FitTextToFrameBothWays(const TextRange& range, const FitBounds& bounds) {
    FitBy(Compose(range.story).overset ? FitScaleShrinking : FitScaleGrowing, range, bounds);
}

void ApplyHorizontalScale(const TextRange& range, PMReal scale) {
    range.story.Restyle(range.start, range.end, [&](CharacterStyle& style) { style.horizontalScale = scale; });
}

}  // namespace corvane
