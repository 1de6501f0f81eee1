/*
 * Gives the process its replaceable hooks for language, time, alerts, warnings, progress and
 * stopping, with defaults that use the system and the standard error stream. Warn passes each
 * message by the innermost WarningListener, which may refuse it, put a subject before it and hear
 * it. Listeners form a stack through one global pointer, so they must be destroyed in the reverse
 * order of their making.
 */
#include "host/core/Environment.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>

#include "host/core/Limits.h"

namespace host {
namespace {

WarningListener* listener = nullptr;

/// The message without its numbers and without what it quotes.
std::string ShapeOf(const std::string& message) {
    // The marks around quoted text stay and a run of digits becomes one #, so `Frame 12 in "Body
    // 3" is 4.5 wide` gives `Frame # in "" is #.# wide`.
    std::string shape;
    bool quoted = false;
    for (const char character : message) {
        if (character == '"') quoted = !quoted;
        const bool isDigit = character >= '0' && character <= '9';
        if (quoted && character != '"') continue;
        if (!isDigit) {
            shape += character;
        } else if (shape.empty() || shape.back() != '#') {
            shape += '#';
        }
    }
    return shape;
}

Language LanguageOfUser() {
    const char* locale = std::getenv("LANG");
    return locale && std::string_view(locale).starts_with("ko_") ? Language::kKorean : Language::kOther;
}

int PercentDone(const Progress& progress) {
    // A range without width, or an inverted one, counts as 0 percent. From 10 to 50, position 20
    // gives 10 / 40, thus 25.
    const double span = static_cast<double>(progress.maximum) - progress.minimum;
    const double done = static_cast<double>(progress.position) - progress.minimum;
    return span > 0 ? static_cast<int>(std::clamp(done / span, 0.0, 1.0) * 100) : 0;
}

ProgressReply ShowOnTerminal(const Progress& progress) {
    static const bool onTerminal = isatty(STDERR_FILENO) != 0;
    if (!onTerminal) return ProgressReply::kContinue;

    // Returns to the start of the line and erases it, so that a shorter text leaves no remains of
    // a longer one.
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
    if (listener && !listener->Admits(message)) return;
    // The environment gets the subject in front of the message, while the listener hears the
    // message without it.
    CurrentEnvironment().warn(listener ? listener->subject_ + message : message);
    if (listener) listener->Tell(message);
}

WarningListener::WarningListener(Hear hear, std::string subject)
    : hear_(std::move(hear)), subject_(std::move(subject)), previous_(std::exchange(listener, this)) {
    if (subject_.empty() && previous_) subject_ = previous_->subject_;
}

WarningListener::WarningListener(Silence) : isSilent_(true), previous_(std::exchange(listener, this)) {}

WarningListener::~WarningListener() {
    // An exception must not leave a destructor, and the listener before must be restored even when
    // a summary fails.
    try {
        for (const auto& [shape, kind] : kinds_) {
            // The count includes the refused warnings: if the limit were 5, 12 of a kind would
            // leave 7 for the summary.
            if (const int64_t left = kind.count - limits::kMaxWarningsOfAKind; left > 0) {
                const std::string summary = "and " + std::to_string(left) + " more like this: " + kind.first;
                CurrentEnvironment().warn(subject_ + summary);
                Tell(summary);
            }
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): only the count is lost
    }
    listener = previous_;
}

bool WarningListener::Admits(const std::string& message) {
    // Returns before anything is counted, so a silent listener has no summaries to give at its
    // end.
    if (isSilent_) return false;
    Kind& kind = kinds_[ShapeOf(message)];
    if (kind.first.empty()) kind.first = message;
    return ++kind.count <= limits::kMaxWarningsOfAKind;
}

void WarningListener::Tell(const std::string& message) const {
    if (hear_) hear_(message);
}

}  // namespace host
