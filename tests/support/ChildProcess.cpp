/*
 * Starts a program with fork and exec, sends its output to a file and collects its exit code. Both
 * waiting methods store the code once the process has been reaped, and every later call relies on
 * that stored value instead of the process id. The destructor uses the same path to kill and reap
 * a program that still runs.
 */
#include "support/ChildProcess.h"

#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

// Changed names are left out of the copy and appended afterwards, so none occurs twice: A=1 laid
// over A=0 gives just A=1.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        if (!changes.contains(variable.substr(0, variable.find('=')))) {
            result.push_back(variable);
        }
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) {
            result.push_back(name);
            result.back().append("=").append(value);
        }
    }
    return result;
}

// The pointers lead into `words`, which must neither change nor go away while they are in use. The
// closing null is what exec takes as the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& words, const Options& options) {
    // All is made before the fork: the child only swaps its descriptors and becomes the program.
    std::vector<std::string> arguments = words;
    std::vector<std::string> environment = EnvironmentWith(options.environment);
    const std::vector<char*> argumentPointers = Pointers(arguments);
    const std::vector<char*> environmentPointers = Pointers(environment);
    // This descriptor closes itself at exec, while the copies that dup2 makes stay open as the
    // program's output.
    const int output = ::open(options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        throw std::runtime_error("cannot write " + options.output.string());
    }
    const pid_t parent = getpid();
    _pid = fork();
    if (_pid == 0) {
        // A test that is killed, by a time limit say, leaves no display or game behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent ended between the fork and the prctl call, its death signal would not
        // come, so the child leaves by itself.
        if (getppid() != parent) {
            _exit(127);
        }
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        if (options.keepOpen >= 0) {
            // Clears close-on-exec in the child alone; the parent's own descriptor keeps its flag.
            fcntl(options.keepOpen, F_SETFD, 0);
        }
        execvpe(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
        // Reached only when exec has failed. _exit leaves the parent's exit handlers and buffered
        // output alone, and the parent sees the code 127.
        _exit(127);
    }
    ::close(output);
    if (_pid < 0) {
        throw std::runtime_error("cannot start " + words.front());
    }
}

ChildProcess::~ChildProcess() {
    if (!_status) {
        Signal(SIGKILL);
        // Reaping after the kill keeps the dead process from lingering as a zombie.
        Wait();
    }
}

void ChildProcess::Signal(int signal) const {
    // Once reaped, the id may belong to another process and must not be signalled.
    if (!_status) {
        ::kill(_pid, signal);
    }
}

// Looks every 2 milliseconds, and at least once even with a patience of zero. A stored status
// returns at once.
std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds patience) {
    const auto due = std::chrono::steady_clock::now() + patience;
    while (!_status) {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        } else if (std::chrono::steady_clock::now() >= due) {
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return _status;
}

int ChildProcess::Wait() {
    if (!_status) {
        int status = 0;
        waitpid(_pid, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *_status;
}

int ChildProcess::Run(const std::vector<std::string>& words, const Options& options,
                      std::chrono::milliseconds patience) {
    ChildProcess child(words, options);
    if (const std::optional<int> code = child.WaitFor(patience)) {
        return *code;
    }
    return -1;  // The destructor kills it.
}

}  // namespace test
