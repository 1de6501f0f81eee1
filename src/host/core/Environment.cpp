#include "host/core/Environment.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>

namespace host {
namespace {

WarningListener::Hear listener;

Language LanguageOfUser() {
    const char* locale = std::getenv("LANG");
    return locale && std::string_view(locale).starts_with("ko_") ? Language::kKorean : Language::kOther;
}

int PercentDone(const Progress& progress) {
    const double span = static_cast<double>(progress.maximum) - progress.minimum;
    const double done = static_cast<double>(progress.position) - progress.minimum;
    return span > 0 ? static_cast<int>(std::clamp(done / span, 0.0, 1.0) * 100) : 0;
}

ProgressReply ShowOnTerminal(const Progress& progress) {
    static const bool onTerminal = isatty(STDERR_FILENO) != 0;
    if (!onTerminal) return ProgressReply::kContinue;

    constexpr const char* kClearLine = "\r\033[K";
    if (progress.closed) {
        std::fputs(kClearLine, stderr);
    } else {
        std::fprintf(stderr, "%s%s %3d%% %s", kClearLine, progress.title.c_str(), PercentDone(progress),
                     progress.task.c_str());
    }
    return ProgressReply::kContinue;
}

}  // namespace

Environment::Environment()
    : language(LanguageOfUser()),
      clock([] { return std::time(nullptr); }),
      alert([](const std::string& message) { std::fprintf(stderr, "alert: %s\n", message.c_str()); }),
      warn([](const std::string& message) { std::fprintf(stderr, "warning: %s\n", message.c_str()); }),
      progress(ShowOnTerminal),
      stopRequested([] { return false; }) {}

Environment& CurrentEnvironment() {
    static Environment environment;
    return environment;
}

bool IsStopRequested() {
    return CurrentEnvironment().stopRequested();
}

void Warn(const std::string& message) {
    CurrentEnvironment().warn(message);
    if (listener) listener(message);
}

WarningListener::WarningListener(Hear hear) : previous_(std::exchange(listener, std::move(hear))) {}

WarningListener::~WarningListener() {
    listener = std::move(previous_);
}

}  // namespace host
