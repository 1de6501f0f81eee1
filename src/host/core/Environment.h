#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

struct Progress {
    std::string title;
    std::string task;
    int32_t position = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    bool closed = false;
};

enum class ProgressReply { kContinue, kCancel };

enum class Language { kKorean, kOther };

/// The doors through which the outside world enters. A session installs its own, so a test replaces any in one line.
/// By default they are the system's clock, standard error and, on a terminal, a progress line.
struct Environment {
    Environment();

    /// The real folder behind `C:\`.
    std::string home;
    /// Where fonts are looked up. None means the system's fonts.
    std::vector<std::string> fontFolders;
    /// The user's, by default from LANG.
    Language language;

    std::function<std::time_t()> clock;
    std::function<void(const std::string& message)> alert;
    std::function<void(const std::string& message)> warn;
    std::function<ProgressReply(const Progress&)> progress;
    /// Whether the operator has asked the host to stop. By default nobody ever does.
    std::function<bool()> stopRequested;
};

Environment& CurrentEnvironment();

/// Work that can take long looks at this and ends early: a transfer at once, a scan of an inbox after its job. The
/// owner of the idle loop then calls no further task.
bool IsStopRequested();

/// Tells the operator of something that went wrong but stops nothing.
void Warn(const std::string& message);

/// While it lives, and no newer one does, it hears every warning too, and a kind of warning that keeps coming is told
/// only limits::kMaxWarningsOfAKind times. When it ends, it tells how many of each kind were left out. Warnings of one
/// kind differ only in their numbers and in what they quote.
class [[nodiscard]] WarningListener {
public:
    using Hear = std::function<void(const std::string& message)>;

    /// `subject` goes before each warning that the operator sees, so that a line of many says what it is about:
    /// "JOBID:a ". A listener without one keeps the subject of the one that it hides.
    explicit WarningListener(Hear hear, std::string subject = {});
    /// Lets no warning through, to anyone: for reading again what is told where it is read for real.
    struct Silence {};
    explicit WarningListener(Silence);
    WarningListener(const WarningListener&) = delete;
    WarningListener& operator=(const WarningListener&) = delete;
    ~WarningListener();

private:
    friend void Warn(const std::string& message);

    struct Kind {
        std::string first;
        int64_t count = 0;
    };

    /// Counts the warning, and says whether it is to be told.
    bool Admits(const std::string& message);
    void Tell(const std::string& message) const;

    Hear hear_;
    std::string subject_;
    bool isSilent_ = false;
    std::map<std::string, Kind> kinds_;
    WarningListener* previous_;
};

}  // namespace host
