#include "output/export/JsonEscaping.h"

#include "foundation/Helpers.h"

namespace corvane {

std::string JsonEscaped(const WideString& text) {
    std::string escaped;
    AppendJsonEscaped(escaped, text);
    return escaped;
}

}  // namespace corvane
