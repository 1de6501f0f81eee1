#pragma once

#include "api/CorvaneID.h"

namespace corvane {

/// What Corvane needs of the product's calendar plug-in, on the utilities boss. That plug-in may be absent.
class ICorvaneCalendarUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICORVANECALENDARUTILS;

    virtual void AddCalendarEvent(const UIDRef& document, int32_t year, int32_t month, int32_t day,
                                  const PMString& text) = 0;
};

}  // namespace corvane
