#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "host/app/Session.h"

namespace {

using namespace host;

struct Options {
    std::string home = ".";
    std::string plugIn;
    bool once = false;
};

/// Holds SIGINT and SIGTERM back for the rest of the process, so that they never cut a task short. A task asks whether
/// one has come, and ends its work early where that loses nothing.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        sigprocmask(SIG_BLOCK, &signals_, nullptr);
    }

    /// Sleeps for at most that long. True when one of the signals has come.
    bool Await(std::chrono::nanoseconds duration) const {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(duration);
        const timespec timeout{.tv_sec = seconds.count(), .tv_nsec = (duration - seconds).count()};
        return sigtimedwait(&signals_, nullptr, &timeout) > 0;
    }

    /// Whether one has come and waits to be taken by Await.
    bool ArePending() const {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1;
    }

private:
    sigset_t signals_{};
};

IDFile FindModule(const Options& options) {
    if (!options.plugIn.empty()) return IDFile::FromSystemPath(options.plugIn);
    return IDFile::FromSystemPath(std::filesystem::read_symlink("/proc/self/exe")).Parent().Child(DEFAULT_MODULE);
}

Status Run(const Options& options) {
    const StopSignals stop;
    // A reader of our output that goes away must not end a job halfway.
    std::signal(SIGPIPE, SIG_IGN);

    const IDFile home = IDFile::FromSystemPath(options.home);
    if (!FileUtils::IsDirectory(home)) return Error{.cause = "no such home folder", .file = options.home};
    if (access(home.SystemPath().c_str(), R_OK | W_OK | X_OK) != 0)
        return SystemError(home, "cannot be the home folder");

    const auto plugIn = LoadPlugIn(FindModule(options));
    if (!plugIn) return plugIn.GetError();

    Environment environment;
    environment.home = home.SystemPath();
    environment.stopRequested = [&stop] { return stop.ArePending(); };
    Session session(std::move(environment), {&*plugIn, 1});
    if (!session.Refusal()) return session.Refusal();

    IdleLoop& loop = session.GetIdleLoop();
    if (options.once) {
        loop.RunAll();
    } else {
        while (!stop.Await(loop.TimeUntilNext())) loop.RunNext();
    }
    return {};
}

int Fail(const char* message) {
    std::fprintf(stderr, "corvane-host: %s\n", message);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Runs the Corvane plug-in without a user interface, until SIGINT or SIGTERM.", "corvane-host");
    app.set_version_flag("--version", "corvane-host " VERSION);
    app.add_option("--home", options.home, R"(The folder that stands for C:\ (default: the current one))")
        ->type_name("DIR");
    app.add_option("--plugin", options.plugIn, "The module to load (default: " DEFAULT_MODULE " beside this program)")
        ->type_name("FILE");
    app.add_flag("--once", options.once, "Run every idle task one time, then shut down");
    CLI11_PARSE(app, argc, argv);

    const Status status = Run(options);
    return status ? EXIT_SUCCESS : Fail(Describe(status.GetError()).c_str());
} catch (const std::exception& exception) {
    return Fail(exception.what());
}
