/*
 * Runs a program as a child process and gathers its exit code and output. The constructor starts
 * it with its streams redirected into a temporary folder, and Wait reads those files back once the
 * child has ended. A nonzero id_ means a child still to be reaped, which Signal, Wait and the
 * destructor depend on. The free functions build command lines for this class, filter what it
 * captured, or poll for a condition.
 */
#include "support/Process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

Process::Process(CommandLine command, Measure measure) : measure_(measure) {
    if (measure == Measure::kResources) {
        // The order of the format must match the reads in Wait. Without --quiet, a failing program
        // would put a message ahead of the numbers and spoil their parsing.
        command.insert(command.begin(), {"/usr/bin/time", "--quiet", "--format=%M %U %S",
                                         "--output=" + (output_ / "resources").SystemPath()});
    }
    // These pointers lead into the strings of `command`, which must not change until the spawn.
    // The list ends with a null pointer, as exec requires.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // Files and not pipes, so that a talkative program never waits for a reader.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const auto redirect = [&](int descriptor, const std::string& path, int flags) {
        posix_spawn_file_actions_addopen(&files, descriptor, path.c_str(), flags, 0600);
    };
    redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
    redirect(STDOUT_FILENO, (output_ / "out").SystemPath(), O_WRONLY | O_CREAT);
    redirect(STDERR_FILENO, (output_ / "err").SystemPath(), O_WRONLY | O_CREAT);

    const int error = posix_spawnp(&id_, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // The spawn call returns its error instead of setting errno. Throwing here skips the
    // destructor, so no unset ID is ever killed.
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    // An ID of 0 would make kill signal our own process group.
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    // Reaps the killed child, which would otherwise remain as a zombie.
    waitpid(id_, nullptr, 0);
}

void Process::Signal(int signal) const {
    // It would reach the measuring program.
    host::Assert(measure_ == Measure::kNothing);
    host::Assert(id_ != 0 && kill(id_, signal) == 0);
}

Outcome Process::Wait() {
    int status = 0;
    // The ID is cleared first, so the destructor cannot kill an unrelated process that was given
    // the same number, and a second Wait fails the assertion.
    host::Assert(id_ != 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0);
    // A program killed by SIGKILL, signal 9, yields 137.
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(output_ / "out"),
                    ReadFile(output_ / "err")};
    if (measure_ == Measure::kResources) {
        constexpr int64_t kBytesPerKilobyte = 1024;
        std::istringstream resources(ReadFile(output_ / "resources"));
        double userSeconds = 0;
        double systemSeconds = 0;
        resources >> outcome.peakMemoryBytes >> userSeconds >> systemSeconds;
        // The tool reports kilobytes: 2048 becomes 2097152 bytes.
        outcome.peakMemoryBytes *= kBytesPerKilobyte;
        outcome.cpuSeconds = userSeconds + systemSeconds;
    }
    return outcome;
}

Outcome Run(CommandLine command, Measure measure) {
    return Process(std::move(command), measure).Wait();
}

std::string OutputOf(const CommandLine& command) {
    const Outcome outcome = Run(command);
    // A failed expectation does not stop the test, so the output is returned even then.
    EXPECT_EQ(outcome.exitCode, 0) << testing::PrintToString(command) << '\n' << outcome.out << outcome.err;
    return outcome.out;
}

std::string LinesStartingWith(const std::string& err, std::initializer_list<std::string_view> starts) {
    std::string lines;
    std::istringstream stream(err);
    for (std::string line; std::getline(stream, line);) {
        const auto startsSo = [&](std::string_view start) { return line.starts_with(start); };
        // getline drops the line end, so it is put back, even on a last line that had none.
        if (std::ranges::any_of(starts, startsSo)) lines += line + '\n';
    }
    return lines;
}

std::string HostReports(const std::string& err) {
    return LinesStartingWith(err, {"corvane-host: ", "alert: ", "warning: ", "fault: "});
}

CommandLine HostCommand(const host::IDFile& home, const CommandLine& arguments) {
    CommandLine command = {BINARY_FOLDER "/corvane-host", "--home", home.SystemPath()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

CommandLine OnOneCPU(const CommandLine& command) {
    // taskset replaces itself with the command, so the process ID stays that of the program.
    CommandLine pinned = {"taskset", "--cpu-list", "0"};
    pinned.insert(pinned.end(), command.begin(), command.end());
    return pinned;
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // A steady clock keeps the deadline fixed when the system time is changed. A condition that
    // blocks is not interrupted.
    for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

}  // namespace support
