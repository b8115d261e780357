#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/ChildProcess.h"

namespace test {

class VirtualDisplay;

/// The game binary in its window on a virtual display, played from outside through the X server's test input, as a
/// mouse would. Its whole log goes to a file, which is read as it grows. It is killed with its owner if it still runs.
class WindowedGame {
public:
    using Clock = std::chrono::steady_clock;

    /// Window pixels; the touches that the script player writes down are in a window of this size.
    static constexpr std::string_view Size = "540x960";

    /// `environment` is laid over the display's, for settings that the game reads from it.
    WindowedGame(const VirtualDisplay& display, const std::filesystem::path& dataFolder,
                 const std::filesystem::path& log, const std::map<std::string, std::string>& environment = {});

    [[nodiscard]] Clock::time_point launched() const { return _launched; }
    ChildProcess& process() { return _process; }

    /// Whether the process has not ended.
    bool IsRunning();

    /// Whether its window is up by `deadline`, and before the game ended.
    bool AwaitWindow(Clock::time_point deadline);

    /// The mouse at x, y of the window, in pixels from its top left, with the left button pressed, moved or let go.
    void Press(int x, int y) { Mouse(x, y, "mousedown"); }
    void Move(int x, int y) { Mouse(x, y, {}); }
    void Release(int x, int y) { Mouse(x, y, "mouseup"); }

    /// Destroys the window from outside, as a desktop whose window manager gives up on it would.
    void DestroyWindow();

    /// Takes the window off the screen, as a window manager does when it minimises it.
    void Minimise();

    /// Waits until the log shows the game state change from `from` to `to`, after the changes that earlier calls
    /// found. Whether it did by `deadline`, and before the game ended.
    bool AwaitState(std::string_view from, std::string_view to, Clock::time_point deadline);

    /// Waits until a line of the log contains `text`, and gives the moment it was seen; nothing when no line did by
    /// `deadline`, or before the game ended.
    std::optional<Clock::time_point> AwaitLine(std::string_view text, Clock::time_point deadline);

    /// The lines of the log so far.
    [[nodiscard]] std::vector<std::string> Log() const;
    [[nodiscard]] int CountInLog(std::string_view text) const;

private:
    void Mouse(int x, int y, std::string_view button);

    std::string _display;
    std::filesystem::path _log;
    Clock::time_point _launched;
    ChildProcess _process;
    std::optional<std::string> _window;
    std::size_t _statesPassed = 0;
};

}  // namespace test
