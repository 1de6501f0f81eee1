#include "foundation/Log.h"

#include <algorithm>
#include <cstdarg>

#include "foundation/Global.h"
#include "foundation/Helpers.h"

namespace corvane {
namespace {

constexpr size_t kMaxEntryBytes = 2047;

/// The length of the UTF-8 character at the start of the text, or 0 when it starts with no whole one.
size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || length > text.size()) return 0;
    const bool whole = std::all_of(text.begin() + 1, text.begin() + static_cast<ptrdiff_t>(length),
                                   [](char byte) { return (byte & 0xC0) == 0x80; });
    return whole ? length : 0;
}

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string EscapeForLog(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const size_t length = CharacterLength(text);
        if (length == 0 || (length == 1 && IsControl(text.front()))) {
            escaped += Format("\\x%02X", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        } else {
            escaped += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return escaped;
}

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
