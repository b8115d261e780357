#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// A program run as a process of its own, its output going to a file. Ending with its owner, it is killed if it still
/// runs; it is asked to stop when this process ends.
class ChildProcess {
public:
    struct Options {
        std::filesystem::path output = "/dev/null";      ///< Takes both the standard output and the errors.
        std::map<std::string, std::string> environment;  ///< Laid over this process's; an empty value unsets.
        int keepOpen = -1;                               ///< A descriptor that the program inherits.
    };

    /// The first word is the program, found on the path unless it holds a slash. Throws when it cannot start.
    ChildProcess(const std::vector<std::string>& words, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t pid() const { return _pid; }

    void Signal(int signal) const;

    /// The exit code, or -1 when a signal ended it; nothing when it still runs after `patience`.
    std::optional<int> WaitFor(std::chrono::milliseconds patience);
    int Wait();

    /// Runs a program to its end and gives its exit code; one that outlasts `patience` is killed and gives -1.
    static int Run(const std::vector<std::string>& words, const Options& options,
                   std::chrono::milliseconds patience = std::chrono::seconds(10));

private:
    pid_t _pid = -1;
    std::optional<int> _status;
};

}  // namespace test
