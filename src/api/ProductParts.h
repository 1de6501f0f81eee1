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

    // clang-format off
    PMString GetPaperColorCode() const     { return PaperColorCode; }
    PMString GetPaperWeight() const        { return PaperWeight; }
    PMString GetPrintingColors() const     { return PrintingColors; }
    PMString GetPrintingColorsCode() const { return PrintingColorsCode; }
    PMString GetPrintingSpot() const       { return PrintingSpot; }
    PMString GetPrintingSpotCode() const   { return PrintingSpotCode; }
    // clang-format on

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

    // clang-format off
    PMString GetName() const    { return Name; }
    PMString GetOption1() const { return Option1; }
    PMString GetOption2() const { return Option2; }
    PMString GetColor() const   { return Color; }
    // clang-format on

    bool operator==(const PostPressMetaData&) const = default;
};

}  // namespace corvane
