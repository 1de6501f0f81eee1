#pragma once

#include "api/CorvaneID.h"
#include "api/StringKeys.h"
#include "labels/CorvaneCommand.h"

namespace corvane {

/// On the session's workspace, and on the boss of the command that changes it there.
template <PMIID kIID, ClassID kCommand>
class IOptionList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = kIID;
    static constexpr ClassID kCommandBoss = kCommand;

    /// An index outside the list appends.
    virtual void SetOption(const WideString& value, int32_t index) = 0;
    /// Empty for an index outside the list.
    virtual WideString GetOption(int32_t index) const = 0;
    virtual int32_t GetOptionCount() const = 0;
};

template <class List>
class OptionList final : public CPMUnknown<List> {
public:
    using CPMUnknown<List>::CPMUnknown;

    void SetOption(const WideString& value, int32_t index) override {
        PreDirty(this);
        (Holds(index) ? options_[index] : options_.emplace_back()) = value;
    }
    WideString GetOption(int32_t index) const override { return Holds(index) ? options_[index] : WideString(); }
    int32_t GetOptionCount() const override { return Count(options_); }

    void ReadWrite(IPMStream& stream) {
        int32_t count = GetOptionCount();
        stream.XferInt32(count);
        if (stream.IsReading()) options_.clear();
        for (int32_t index = 0; index < count && stream.IsGood(); ++index) {
            stream.XferString(stream.IsReading() ? options_.emplace_back() : options_[index]);
        }
    }

private:
    bool Holds(int32_t index) const { return index >= 0 && index < GetOptionCount(); }

    K2Vector<WideString> options_;
};

/// Overwrites the first item's list from its start. What lies beyond the command's own options stays.
template <class List, const char* kNameKey>
class ChangeOptionsCmd final : public CorvaneCommand {
public:
    using CorvaneCommand::CorvaneCommand;

    PMString CreateName() const override { return kNameKey; }

private:
    ErrorCode Apply() override {
        const auto source = Query<List>(this);
        const auto target = Query<List>(GetItemList().empty() ? UIDRef::gNull : GetItemList().front());
        if (!target) return kFailure;
        for (int32_t index = 0; index < source->GetOptionCount(); ++index)
            target->SetOption(source->GetOption(index), index);
        return kSuccess;
    }
};

using ICorvaneOrderOptions = IOptionList<IID_ICORVANEORDEROPTIONS, kCorvaneOrderChangeOptionsCmdBoss>;
using ICorvaneLabelOptions = IOptionList<IID_ICORVANELABELOPTIONS, kCorvaneLabelChangeOptionsCmdBoss>;
using ICorvaneCalendarOptions = IOptionList<IID_ICORVANECALENDAROPTIONS, kCorvaneCalendarChangeOptionsCmdBoss>;

using CorvaneOrderOptions = OptionList<ICorvaneOrderOptions>;
using CorvaneLabelOptions = OptionList<ICorvaneLabelOptions>;
using CorvaneCalendarOptions = OptionList<ICorvaneCalendarOptions>;

using CorvaneOrderChangeOptionsCmd = ChangeOptionsCmd<ICorvaneOrderOptions, kCorvaneOrderChangeOptionsCmdKey>;
using CorvaneLabelChangeOptionsCmd = ChangeOptionsCmd<ICorvaneLabelOptions, kCorvaneLabelChangeOptionsCmdKey>;
using CorvaneCalendarChangeOptionsCmd = ChangeOptionsCmd<ICorvaneCalendarOptions, kCorvaneCalendarChangeOptionsCmdKey>;

}  // namespace corvane
