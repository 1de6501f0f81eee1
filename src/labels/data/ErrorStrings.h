#pragma once

#include "api/Host.h"
#include "host/core/Commands.h"

namespace corvane {

class CorvaneLabelErrorStringService final : public CPMUnknown<IErrorStringService> {
public:
    using CPMUnknown::CPMUnknown;

    bool HasUserErrorString(ErrorCode code) const override;
    /// Empty for a code that is not the plug-in's.
    PMString GetUserErrorString(ErrorCode code) const override;
};

}  // namespace corvane
