// What the user interface hands over to have labels filled. The order of the members is fixed.
#pragma once

#include <map>
#include <utility>

#include "api/Host.h"

namespace corvane {

/// Label texts with their values. A label text addresses every label whose name contains it. A value is a text, the
/// path of a picture file, or what a QR code says.
using LabelValuePairs = K2Vector<std::pair<PMString, PMString>>;

/// By the record's index, counted from 0. A record that is asked for and missing is added, empty.
using RecordValueMap = std::map<int32_t, LabelValuePairs>;

struct LabelFillRequest {
    /// Only record 0 is read.
    RecordValueMap RecordValues;
};

struct LabelMergeRequest {
    RecordValueMap RecordValues;
    /// Counted from 1. They are merged in the order of their numbers.
    K2Vector<int32_t> SelectedRecords;
    int32_t PageCount = 1;
    /// No record beyond this is merged.
    int32_t RecordCount = 0;
    /// The PDF of a variable-data merge.
    IDFile MergeFile;

    IDFile GetFile() const { return MergeFile; }
};

}  // namespace corvane
