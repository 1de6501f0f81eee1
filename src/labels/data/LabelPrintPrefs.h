#pragma once

#include "labels/CorvaneCommand.h"

namespace corvane {

/// Whether labels are drawn in print too. It lives on the session's workspace.
class CorvaneLabelPrintPrefsDataPersist final : public CPMUnknown<IBoolData> {
public:
    using CPMUnknown::CPMUnknown;

    void Set(bool printLabels) override;
    bool Get() const override { return printLabels_; }
    void ReadWrite(IPMStream& stream) { stream.XferBool(printLabels_); }

private:
    bool printLabels_ = false;
};

/// Changes the first of its items only.
class CorvaneLabelPrintPrefsCmd final : public CorvaneCommand {
public:
    using CorvaneCommand::CorvaneCommand;

    PMString CreateName() const override;

private:
    ErrorCode Apply() override;
};

}  // namespace corvane
