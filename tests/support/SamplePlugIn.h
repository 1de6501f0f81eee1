#pragma once

// A plug-in of the tests' own, for the host's side of the contract.

#include <functional>

#include "host/app/IdleLoop.h"
#include "host/app/PlugIn.h"
#include "host/core/Database.h"

namespace support {

/// Registers whatever the test says.
class SamplePlugIn final : public host::IPlugIn {
public:
    explicit SamplePlugIn(std::function<void(host::ObjectModel&)> registration)
        : registration_(std::move(registration)) {}

    void Register(host::ObjectModel& model) override { registration_(model); }

private:
    std::function<void(host::ObjectModel&)> registration_;
};

/// Lets bosses of that class answer the interface with the implementation, whose ID is the interface's number.
template <class Implementation>
void AddImplementation(host::ObjectModel& model, host::ClassID boss, host::PMIID iid = Implementation::kDefaultIID) {
    const host::ImplementationID id{static_cast<uint32_t>(iid)};
    model.AddFactory(host::ImplementationFactory::For<Implementation>(id));
    model.AddInterface({boss, iid, id});
}

/// Persistent data: a text and a number.
class Note final : public host::CPMUnknown<host::IPMUnknown> {
public:
    static constexpr host::PMIID kDefaultIID{0x900};

    using CPMUnknown::CPMUnknown;

    const host::WideString& Text() const { return text_; }
    void Set(const host::WideString& text, int32_t number = 0) {
        host::PreDirty(this);
        text_ = text;
        number_ = number;
    }

    void ReadWrite(host::IPMStream& stream) {
        stream.XferString(text_);
        stream.XferInt32(number_);
    }

private:
    host::WideString text_;
    int32_t number_ = 0;
};

/// An idle task that does what the test says.
class SampleTask final : public host::CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t) override { return run(); }
    const char* TaskName() const override { return "sample"; }

    std::function<uint32_t()> run;
};

}  // namespace support
