#include "labels/drawing/LabelTextAttribute.h"

#include "api/CorvaneID.h"
#include "api/StringKeys.h"
#include "foundation/Guard.h"

namespace corvane {
namespace {

constexpr double kPriority = -16384.54;
constexpr double kFixedPointOne = 65536;
constexpr Color kHighlight = Color::RGB(0.99609375, 0.99609375, 0.5);

}  // namespace

void CorvaneLabelTextAttrReport::TellComposition(std::vector<ClassID>& adornments) const {
    Guarded(__func__, [&] {
        if (IsOn()) adornments.push_back(kCorvaneLabelTextAdornmentBoss);
    });
}

void CorvaneLabelTextAttrReport::AppendDescription(PMString& description) const {
    Guarded(__func__,
            [&] { description += (IsOn() ? " + " : " - ") + Translated(kCorvaneLabelTextCharAttrDescrStringKey); });
}

int32_t CorvaneLabelTextAdornment::GetDrawPriority() const {
    return static_cast<int32_t>(std::lround(kPriority * kFixedPointOne));
}

void CorvaneLabelTextAdornment::Draw(IGraphicsPort& port, const GlyphRun& run, const Line& line) {
    Guarded(__func__, [&] {
        if (run.width > kEpsilon) port.Fill(Path::Rectangle({0, -line.ascent, run.width, line.descent}), {kHighlight});
    });
}

}  // namespace corvane
