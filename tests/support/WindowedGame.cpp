#include "support/WindowedGame.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "support/Folders.h"
#include "support/VirtualDisplay.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto PollTime = 5ms;
constexpr std::string_view StateChange = "[GameManager] ";

/// Under the address sanitizer, the game in a window is not checked for leaks. SDL has D-Bus load for the input
/// methods, which keeps memory to the end, where the leak check finds it with stacks that it cannot follow. The
/// sanitized runs of the script player check the same game without a window.
std::string LeakOptions() {
    const char* given = std::getenv("LSAN_OPTIONS");
    return given != nullptr ? fmt::format("{}:detect_leaks=0", given) : "detect_leaks=0";
}

std::map<std::string, std::string> OnDisplay(const std::string& display) {
    // An X window on that display; no sound is heard, and one rasterizer thread to a game leaves room for other tests.
    // The display has no session bus. Without an address D-Bus forks a helper to start one, and a sanitized game can
    // hang for good in that child, which inherits the sanitizer's locks as the loading threads held them.
    return {{"DISPLAY", display},
            {"WAYLAND_DISPLAY", ""},
            {"SDL_VIDEODRIVER", ""},
            {"SDL_AUDIODRIVER", "dummy"},
            {"LP_NUM_THREADS", "1"},
            {"LSAN_OPTIONS", LeakOptions()},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/cluebloom-tests-bus"}};
}

std::vector<std::string> GameCommand(const fs::path& dataFolder) {
    return {(BuildFolder() / "bin/cluebloom").string(),
            "--data-dir",
            dataFolder.string(),
            "--size",
            std::string(WindowedGame::Size),
            "--verbose"};
}

std::map<std::string, std::string> Over(std::map<std::string, std::string> base,
                                        const std::map<std::string, std::string>& laid) {
    for (const auto& [name, value] : laid) {
        base[name] = value;
    }
    return base;
}

}  // namespace

WindowedGame::WindowedGame(const VirtualDisplay& display, const fs::path& dataFolder, const fs::path& log,
                           const std::map<std::string, std::string>& environment)
    : _display(display.name()),
      _log(log),
      _launched(Clock::now()),
      _process(GameCommand(dataFolder), {.output = log, .environment = Over(OnDisplay(_display), environment)}) {}

void WindowedGame::DestroyWindow() {
    ChildProcess::Run({"xdotool", "windowclose", _window.value()}, {.environment = OnDisplay(_display)});
}

void WindowedGame::Minimise() {
    ChildProcess::Run({"xdotool", "windowunmap", _window.value()}, {.environment = OnDisplay(_display)});
}

bool WindowedGame::AwaitWindow(Clock::time_point deadline) {
    const fs::path found = fs::path(_log).replace_extension(".window");
    while (!_window && Clock::now() < deadline && IsRunning()) {
        ChildProcess::Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(_process.pid())},
                          {.output = found, .environment = OnDisplay(_display)});
        std::ifstream read(found);
        if (std::string id; read >> id) {
            _window = id;
        } else {
            std::this_thread::sleep_for(50ms);
        }
    }
    return _window.has_value();
}

void WindowedGame::Mouse(int x, int y, std::string_view button) {
    std::vector<std::string> words{"xdotool",       "mousemove",       "--window",
                                   _window.value(), std::to_string(x), std::to_string(y)};
    if (!button.empty()) {
        words.insert(words.end(), {std::string(button), "1"});
    }
    ChildProcess::Run(words, {.environment = OnDisplay(_display)});
}

bool WindowedGame::AwaitState(std::string_view from, std::string_view to, Clock::time_point deadline) {
    const std::string wanted = fmt::format("{}{} → {}", StateChange, from, to);
    for (;;) {
        const bool running = IsRunning();  // Asked first, so that a game that has ended has its last lines read.
        std::size_t passed = 0;
        for (const std::string& line : Log()) {
            if (line.find(StateChange) == std::string::npos || line.find(" → ") == std::string::npos) {
                continue;
            }
            if (++passed > _statesPassed && line.find(wanted) != std::string::npos) {
                _statesPassed = passed;
                return true;
            }
        }
        if (Clock::now() >= deadline || !running) {
            return false;
        }
        std::this_thread::sleep_for(PollTime);
    }
}

std::optional<WindowedGame::Clock::time_point> WindowedGame::AwaitLine(std::string_view text,
                                                                       Clock::time_point deadline) {
    for (;;) {
        const bool running = IsRunning();
        if (CountInLog(text) > 0) {
            return Clock::now();
        }
        if (Clock::now() >= deadline || !running) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(PollTime);
    }
}

bool WindowedGame::IsRunning() { return !_process.WaitFor(std::chrono::milliseconds(0)).has_value(); }

std::vector<std::string> WindowedGame::Log() const {
    std::ifstream file(_log);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string whole = text.str();
    std::vector<std::string> lines;
    // A line still being written has no newline yet, and waits for the next read.
    for (std::size_t start = 0, end = 0; (end = whole.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(whole.substr(start, end - start));
    }
    return lines;
}

int WindowedGame::CountInLog(std::string_view text) const {
    int count = 0;
    for (const std::string& line : Log()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace test
