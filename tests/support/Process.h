#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "support/HostTest.h"

namespace support {

#ifdef __SANITIZE_ADDRESS__
/// Whether the programs run under the address sanitizer, which holds freed memory back, and looks for leaks itself
/// when a program ends.
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// A program and its arguments. No shell reads them.
using CommandLine = std::vector<std::string>;

struct Outcome {
    /// As a shell gives it: 128 and the number of a signal that killed the program.
    int exitCode = 0;
    std::string out;
    std::string err;
    /// With Measure::kResources: the most memory that the program held at one time, and the processor time of all
    /// its threads.
    int64_t peakMemoryBytes = 0;
    double cpuSeconds = 0;
};

/// The count that the kernel keeps for a child of ours includes our own memory, so /usr/bin/time runs the program.
enum class Measure { kNothing, kResources };

/// A running program, found on the PATH. One that is not waited for is killed.
class Process {
public:
    explicit Process(CommandLine command, Measure measure = Measure::kNothing);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return id_; }
    void Signal(int signal) const;
    Outcome Wait();

private:
    TemporaryFolder output_;
    Measure measure_;
    pid_t id_ = 0;
};

/// Runs a program to its end. Within a test, write `support::Run`: GoogleTest's fixtures have a Run of their own.
Outcome Run(CommandLine command, Measure measure = Measure::kNothing);
/// The standard output of a program that must succeed.
std::string OutputOf(const CommandLine& command);

/// The lines of a standard error that start in one of these ways, each with its line end. A test looks at these alone,
/// so that a library's or another program's warning about the machine passes.
std::string LinesStartingWith(const std::string& err, std::initializer_list<std::string_view> starts);
/// Those that the host writes itself: its refusals, alerts and warnings, and the faults of a faulty disk.
std::string HostReports(const std::string& err);

/// The real executable on that home folder.
CommandLine HostCommand(const host::IDFile& home, const CommandLine& arguments = {});

/// The command held to one CPU, on which the host starts no workers beside its main thread.
CommandLine OnOneCPU(const CommandLine& command);

/// Waits for what another process or thread will bring about. False when half a minute was not enough.
bool Eventually(const std::function<bool()>& condition);

}  // namespace support
