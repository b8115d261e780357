#pragma once

#include <string>

namespace engine {

/// Measures the round trip to a name server without blocking. An echo request needs privileges on many desktops, so it
/// knocks at the server's TCP port instead: a refusal is as good an answer as a welcome.
class Ping {
public:
    /// `address` is numeric, IPv4 or IPv6. With anything else the ping is done at once, unanswered.
    explicit Ping(const std::string& address);
    ~Ping() { Close(); }
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    /// Looks for the answer. Ask once a frame; it may never come.
    bool IsDone();

    /// Milliseconds until the answer was seen; -1 without one.
    [[nodiscard]] int time() const { return _time; }

private:
    void Finish(int error);
    void Close();

    double _startedAt;
    int _socket = -1;
    int _time = -1;
};

}  // namespace engine
