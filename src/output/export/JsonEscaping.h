#pragma once

#include <string>

#include "api/Host.h"

namespace corvane {

/// The text in UTF-8, fit to stand between JSON's quotes: only quotes, backslashes and control characters are changed.
std::string JsonEscaped(const WideString& text);

}  // namespace corvane
