#include "foundation/Log.h"

#include <cstdarg>

#include "foundation/Global.h"
#include "foundation/Helpers.h"

namespace corvane {
namespace {

constexpr size_t kMaxEntryBytes = 2047;

}  // namespace

void Log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatArguments(format, arguments);
    va_end(arguments);
    Global::Instance().WriteLog(std::string(CutUTF8(text, kMaxEntryBytes)).c_str());
}

}  // namespace corvane
