#pragma once

#include "host/core/Geometry.h"
#include "host/document/Swatch.h"

namespace host {

/// Has Korean and Latin letters. It also stands in for a family that is not installed.
constexpr char16_t kDefaultFontFamily[] = u"NanumGothic";

/// A story keeps sizes and scales within the bounds of "host/core/Limits.h".
struct CharacterStyle {
    PMString fontFamily = kDefaultFontFamily;
    PMString fontStyle = u"Regular";
    PMReal pointSize = 12;
    /// From the baseline above to this one. 0 is automatic: 120 % of the size.
    PMReal leading = 0;
    /// Space after each character, in thousandths of an em, on top of the font's own pair kerning.
    PMReal kerning = 0;
    /// 1 is 100 %.
    PMReal horizontalScale = 1;
    PMReal verticalScale = 1;
    Paint color{kBlackSwatch};
    /// The plug-ins' boolean attributes that are on: bosses with an IBoolData and an IAttrReport.
    std::vector<ClassID> attributes;

    PMReal EffectiveLeading() const { return leading > 0 ? leading : pointSize * 1.2; }

    bool operator==(const CharacterStyle&) const = default;
};

/// A justified paragraph's last line stands left.
enum class Alignment { kLeft, kCenter, kRight, kJustify };

struct ParagraphStyle {
    Alignment alignment = Alignment::kLeft;

    bool operator==(const ParagraphStyle&) const = default;
};

}  // namespace host
