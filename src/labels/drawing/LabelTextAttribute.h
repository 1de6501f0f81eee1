#pragma once

// A boolean character attribute that marks running text as a label, and the highlight that shows it.

#include "api/Host.h"
#include "host/render/Adornments.h"

namespace corvane {

class CorvaneLabelTextAttrReport final : public CPMUnknown<IAttrReport> {
public:
    using CPMUnknown::CPMUnknown;

    void TellComposition(std::vector<ClassID>& adornments) const override;
    void AppendDescription(PMString& description) const override;

private:
    bool IsOn() const { return Query<IBoolData>(this)->Get(); }
};

/// Fills the line's height behind the run. On a path every cluster is a run, so the highlight follows the curve.
class CorvaneLabelTextAdornment final : public CPMUnknown<ITextAdornment> {
public:
    using CPMUnknown::CPMUnknown;

    int32_t GetDrawPriority() const override;
    void Draw(IGraphicsPort& port, const GlyphRun& run, const Line& line) override;
};

}  // namespace corvane
