#pragma once

#include <string_view>

#include "host/core/Errors.h"

namespace host::file {

/// The standard alphabet, padded, without line breaks.
std::string ToBase64(std::string_view bytes);
Result<std::string> FromBase64(std::string_view text);

}  // namespace host::file
