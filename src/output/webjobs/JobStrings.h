#pragma once

// From the strings of a job file, as they are written, to what they mean.

#include <string>
#include <string_view>

#include "api/Host.h"

namespace corvane {

enum class JobString {
    /// A backslash before anything that JSON doesn't define stays as it is.
    kPlain,
    /// Text to be printed. There such a backslash with its character, \n and \r each end a paragraph, and so does the
    /// pair \r\n.
    kText,
};

/// Decodes JSON's escapes, into UTF-8.
std::string DecodeEscapes(std::string_view written, JobString kind);

/// "<br>" ends a paragraph; "<SD>" and "<DD>" are single and double quotation marks, opening and closing in turn.
PMString ApplyTextMarkup(PMString text);

}  // namespace corvane
