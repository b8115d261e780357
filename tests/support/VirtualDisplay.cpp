#include "support/VirtualDisplay.h"

#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace test {
namespace {

constexpr int ReadyMilliseconds = 20000;

/// A descriptor pair that the owner closes.
struct Pipe {
    Pipe() {
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
    }
    ~Pipe() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ends[2]{-1, -1};
};

}  // namespace

VirtualDisplay::VirtualDisplay() {
    // The server writes the number that it took to the descriptor once it takes connections.
    Pipe number;
    _server =
        std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(number.ends[1]),
                                                                "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                                       ChildProcess::Options{.keepOpen = number.ends[1]});
    ::close(std::exchange(number.ends[1], -1));  // So that a server that fails ends the wait.
    std::string written;
    pollfd waiting{.fd = number.ends[0], .events = POLLIN};
    while (!written.ends_with('\n') && poll(&waiting, 1, ReadyMilliseconds) > 0) {
        char buffer[16];
        const ssize_t read = ::read(number.ends[0], buffer, sizeof buffer);
        if (read <= 0) {
            break;
        }
        written.append(buffer, static_cast<std::size_t>(read));
    }
    if (!written.ends_with('\n')) {
        throw std::runtime_error("Xvfb did not start (packages.txt lists xvfb, xauth and xdotool)");
    }
    written.pop_back();
    _name = ":" + written;
}

VirtualDisplay::~VirtualDisplay() {
    // Asked to stop, it removes its lock and socket.
    _server->Signal(SIGTERM);
    _server->WaitFor(std::chrono::seconds(5));
}

}  // namespace test
