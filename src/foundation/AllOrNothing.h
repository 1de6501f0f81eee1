#pragma once

#include "api/Host.h"
#include "host/core/Commands.h"

namespace corvane {

/// Runs the steps as one command sequence. If they fail, the documents are as they were; files that they wrote stay.
template <class Steps>
ErrorCode AllOrNothing(Steps&& steps) {
    AbortableCmdSeq sequence;
    const ErrorCode error = steps();
    if (error) sequence.RollBack();
    return error;
}

}  // namespace corvane
