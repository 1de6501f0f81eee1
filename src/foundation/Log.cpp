#include "foundation/Log.h"

#include <cstdarg>

#include "foundation/Global.h"
#include "foundation/Helpers.h"

namespace corvane {
namespace {

constexpr size_t kMaxEntryBytes = 2047;

std::string EscapeForLog(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const size_t length = UTF8CharacterLength(text);
        if (length == 0 || IsControlByte(text.front())) {
            escaped += Format("\\x%02X", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        } else {
            escaped += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return escaped;
}

}  // namespace

void Log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatArguments(format, arguments);
    va_end(arguments);
    // The format's own line ends stay. Whatever else would break the line, or is no text, comes from outside.
    const size_t end = text.find_last_not_of('\n') + 1;
    const std::string entry = EscapeForLog(std::string_view(text).substr(0, end)) + text.substr(end);
    Global::Instance().WriteLog(std::string(CutUTF8(entry, kMaxEntryBytes)).c_str());
}

}  // namespace corvane
