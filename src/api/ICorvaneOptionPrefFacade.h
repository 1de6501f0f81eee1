#pragma once

#include "api/CorvaneID.h"

namespace corvane {

/// Three lists of the user interface's options, which last from one run of the host to the next. On the utilities boss.
/// Setting overwrites a list from its start and never shortens it; it always answers true. An option beyond the end
/// reads as empty. The order of the operations is fixed.
class ICorvaneOptionPrefFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICORVANEOPTIONPREFFACADE;

    virtual bool SetOrderOptions(const K2Vector<WideString>& options) = 0;
    virtual bool HasOrderOption(int32_t index) = 0;
    /// False only for "NoSkip", in any letter case.
    virtual bool IsOrderOptionNotNoSkip(int32_t index) = 0;
    virtual PMString GetOrderOption(int32_t index) = 0;

    virtual bool SetLabelOptions(const K2Vector<WideString>& options) = 0;
    /// This and its twin keep their places in the order, and answer false.
    virtual bool LabelOptionStub(int32_t index) = 0;
    virtual PMString GetLabelOption(int32_t index) = 0;

    virtual bool SetCalendarOptions(const K2Vector<WideString>& options) = 0;
    virtual bool CalendarOptionStub(int32_t index) = 0;
    virtual PMString GetCalendarOption(int32_t index) = 0;
};

}  // namespace corvane
