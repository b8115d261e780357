/*
 * Times a non-blocking TCP connect: the constructor starts it, `IsDone` polls for its end, and
 * `Finish` records the time and closes the socket. A `_socket` of -1 means done, whether answered
 * or failed.
 */
#include "engine/net/Ping.h"

#include <cerrno>
#include <memory>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr const char* NameServerPort = "53";
constexpr double MillisecondsPerSecond = 1000;

}  // namespace

Ping::Ping(const std::string& address) : _startedAt(Time().realTime()) {
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), NameServerPort, &hints, &found) != 0) {
        // `_socket` is still -1 here, so `IsDone` answers true and `time` stays -1.
        return;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> server(found, &freeaddrinfo);
    _socket = socket(server->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_socket >= 0 && connect(_socket, server->ai_addr, server->ai_addrlen) != 0 && errno != EINPROGRESS) {
        Finish(errno);
    }
}

bool Ping::IsDone() {
    // A connecting socket turns writable once the attempt has succeeded or failed; `SO_ERROR` then
    // tells which.
    if (pollfd connection{_socket, POLLOUT, 0}; _socket >= 0 && poll(&connection, 1, 0) > 0) {
        int error = 0;
        socklen_t size = sizeof error;
        Finish(getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno);
    }
    return _socket < 0;
}

void Ping::Finish(int error) {
    if (error == 0 || error == ECONNREFUSED) {
        // Cut, not rounded: 0.0427 s gives 42.
        _time = static_cast<int>((Time().realTime() - _startedAt) * MillisecondsPerSecond);
    }
    Close();
}

void Ping::Close() {
    if (_socket >= 0) {
        // The exchange keeps the destructor from closing the same descriptor twice.
        close(std::exchange(_socket, -1));
    }
}

}  // namespace engine
