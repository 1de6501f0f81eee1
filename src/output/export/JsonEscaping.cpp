#include "output/export/JsonEscaping.h"

#include "foundation/Helpers.h"

namespace corvane {

std::string JsonEscaped(const WideString& text) {
    std::string escaped;
    for (const char byte : text.GetUTF8String()) {
        switch (byte) {
            case '"': escaped += "\\\""; break;
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            default:
                if (static_cast<unsigned char>(byte) < ' ') {
                    escaped += Format("\\u%04x", byte);
                } else {
                    escaped += byte;
                }
        }
    }
    return escaped;
}

}  // namespace corvane
