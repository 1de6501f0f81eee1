#pragma once

#include "api/Host.h"
#include "host/app/Documents.h"

namespace corvane {

class CorvaneDocServiceProvider final : public CPMUnknown<IK2ServiceProvider> {
public:
    using CPMUnknown::CPMUnknown;

    std::span<const DocumentSignal> GetServiceIDs() const override;
};

/// Has the host look for missing links while a document opens. Before one is written, brings its product up to date
/// and notes the file in its data source.
class CorvaneDocResponder final : public CPMUnknown<IResponder> {
public:
    using CPMUnknown::CPMUnknown;

    void Respond(const ISignalMgr& signal) override;
};

}  // namespace corvane
