#pragma once

// Fits a story to its frames by the horizontal scale of a range. The scale found is at most half a percent below the
// largest that fits. When there is none, the text stays as it was.

#include "api/Host.h"
#include "host/document/Story.h"

namespace corvane {

/// Scales; 1 is 100 %.
struct FitBounds {
    PMReal minValue = 0.01;
    /// Without one, the range's present scale.
    std::optional<PMReal> maxValue;
    /// The search gives up at this scale.
    PMReal limit = 0.01;
};

/// Leaves text that fits alone.
void ShrinkTextToFrame(const TextRange& range, const FitBounds& bounds = {});
/// Also widens text that leaves room, unless no scale would fill it.
void FitTextToFrameBothWays(const TextRange& range, const FitBounds& bounds = {});

void ApplyHorizontalScale(const TextRange& range, PMReal scale);

}  // namespace corvane
