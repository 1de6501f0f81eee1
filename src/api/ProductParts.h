#pragma once

// The parts of a product that come in lists. The order of the members is fixed.

#include "api/Host.h"

namespace corvane {

/// One sheet of a carbonless form.
struct NCRPaperMetaData {
    PMString Use;
    /// "Upper", "Lower", "Middle1", "Middle2" or "Middle3".
    PMString Position;
    PMString Paper;
    PMString PaperCode;
    PMString PaperColor;
    PMString PaperColorCode;
    PMString PaperWeight;
    PMString PrintingColors;
    PMString PrintingColorsCode;
    PMString PrintingSpot;
    PMString PrintingSpotCode;
    /// The user interface's own.
    PMString NCRSpare;

    bool operator==(const NCRPaperMetaData&) const = default;
};

/// One finishing request. What the options mean depends on the kind that the name holds.
struct PostPressMetaData {
    PMString Code;
    PMString Name;
    PMString Option1;
    PMString Option2;
    PMString Color;
    /// The corners to round, clockwise from the top left: 1, 2, 4 and 8.
    int32_t Extra = 0;
    PMString Option3First;
    PMString Option3Second;

    bool operator==(const PostPressMetaData&) const = default;
};

}  // namespace corvane
