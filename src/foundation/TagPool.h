#pragma once

#include <map>

#include "api/Host.h"

namespace corvane {

/// The data-source names that a designer may bind labels to, each with the label name shown for it.
using TagPool = std::map<PMString, PMString>;

/// Adds the entries of `{"tags": [{"db": ..., "label": ...}]}`; the first of a name wins. Fails without such an array.
ErrorCode LoadTagPool(const IDFile& file, TagPool& out);

}  // namespace corvane
