#pragma once

#include "api/ICorvaneOptionPrefFacade.h"

namespace corvane {

class CorvaneOptionPrefFacade final : public CPMUnknown<ICorvaneOptionPrefFacade> {
public:
    using CPMUnknown::CPMUnknown;

    bool SetOrderOptions(const K2Vector<WideString>& options) override;
    bool HasOrderOption(int32_t index) override { return !GetOrderOption(index).empty(); }
    bool IsOrderOptionNotNoSkip(int32_t index) override { return !GetOrderOption(index).EqualsIgnoringCase(u"NoSkip"); }
    PMString GetOrderOption(int32_t index) override;

    bool SetLabelOptions(const K2Vector<WideString>& options) override;
    bool LabelOptionStub(int32_t) override { return false; }
    PMString GetLabelOption(int32_t index) override;

    bool SetCalendarOptions(const K2Vector<WideString>& options) override;
    bool CalendarOptionStub(int32_t) override { return false; }
    PMString GetCalendarOption(int32_t index) override;
};

}  // namespace corvane
