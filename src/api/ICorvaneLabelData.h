#pragma once

#include "api/CorvaneID.h"

namespace corvane {

/// The side of the item on which its label is drawn. Other values are kept as they are, and draw nothing.
enum class CorvaneLabelPosition : int32_t {
    /// In a record that stands for several items which differ.
    kMixed = -1,
    kTop = 0,
    kBottom = 1,
    kLeft = 2,
    kRight = 3,
};

/// An item is a label when this has a name. The rest says how that name is drawn beside it.
struct CorvaneLabelRecord {
    WideString name;
    /// Points.
    int32_t size = 5;
    bool visible = false;
    /// The swatch of the name; without one, the default colour.
    UID color = kInvalidUID;
    CorvaneLabelPosition position = CorvaneLabelPosition::kTop;
    /// Kept for scripts and the user interface.
    int32_t value = 1;
    /// The swatch of the box behind the name.
    UID secondColor = kInvalidUID;

    bool operator==(const CorvaneLabelRecord&) const = default;
};

/// On frames and groups. Change it through ICorvaneModelFacade.
class ICorvaneLabelData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICORVANELABELDATA;

    virtual void SetLabelRecord(const CorvaneLabelRecord& record) = 0;
    virtual const CorvaneLabelRecord& GetLabelRecord() const = 0;
};

}  // namespace corvane
