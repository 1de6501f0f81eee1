#pragma once

// What a job or a merge has to put into a template.

#include <map>

#include "api/Host.h"

namespace corvane {

/// The values for one labelled item. The texts are those of the job's keys of the same names.
struct CorvaneLabelObject {
    int32_t PageId = 0;
    /// The UID of the template's item.
    int32_t ItemId = 0;
    int32_t MergeItemId = 0;
    PMString Geometry;
    PMString ImageGeometry;
    PMString Scale;
    PMString Label;
    /// A text, the name of a picture file, or what a QR code says.
    PMString Value;
    PMString Multiline;
    PMString CSVUsage;
    PMString Font;
    PMString Font_Style;
    PMString Font_Size;
    PMString Lead;
    PMString Kerning;
    PMString Text_HAlign;

    // clang-format off
    PMString GetLabel() const         { return Label; }
    PMString GetImageGeometry() const { return ImageGeometry; }
    PMString GetScale() const         { return Scale; }
    PMString GetFontSize() const      { return Font_Size; }
    PMString GetTextHAlign() const    { return Text_HAlign; }
    // clang-format on
};

/// By ItemId.
using LabelObjectMap = std::map<int32_t, CorvaneLabelObject>;

/// One record of many.
struct CorvaneLabelCSV {
    PMString DocumentName;
    int32_t PageCount = 1;
    LabelObjectMap LabelObjects;
};

using LabelCSVList = std::vector<CorvaneLabelCSV>;

}  // namespace corvane
