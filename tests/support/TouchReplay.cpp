/*
 * Turns a playtest script into timed touches and replays them in a windowed game. Record runs the
 * script player as a child process and loads the file it wrote into marks, in file order. PlayInto
 * walks those marks, waiting for each logged state change and timing the touches after it from the
 * moment it was seen.
 */
#include "support/TouchReplay.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "support/ChildProcess.h"
#include "support/Folders.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Clock = WindowedGame::Clock;

constexpr std::string_view NoState = "none";

Clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

TouchReplay TouchReplay::Record(const fs::path& script, const fs::path& scratch) {
    // Keeps the script's folder in the name: "a/b/c.txt" gives "b/c.touches" in the scratch
    // folder, so scripts of the same name in different folders do not overwrite each other.
    const fs::path name = script.parent_path().filename() / script.stem();
    const fs::path touches = scratch / fs::path(name).concat(".touches");
    const fs::path output = scratch / fs::path(name).concat(".out");
    fs::create_directories(touches.parent_path());
    const fs::path data = scratch / fs::path(name).concat(".data");
    const int code =
        ChildProcess::Run({(BuildFolder() / "bin/playtest").string(), "--size", std::string(WindowedGame::Size),
                           "--data-dir", data.string(), "--touches", touches.string(), script.string()},
                          {.output = output}, std::chrono::minutes(2));
    if (code != 0) {
        std::ifstream failure(output);
        throw std::runtime_error(fmt::format("{} failed in the script player:\n{}", script.string(),
                                             std::string(std::istreambuf_iterator<char>(failure), {})));
    }
    return TouchReplay(touches);
}

TouchReplay::TouchReplay(const fs::path& file) {
    std::ifstream lines(file);
    if (!lines) {
        throw std::runtime_error("cannot read " + file.string());
    }
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Mark mark;
        words >> mark.kind >> mark.seconds;
        const bool isTouch = mark.kind == "down" || mark.kind == "move" || mark.kind == "up";
        // A launch needs only its time, so the stream's own state decides. For the other kinds, a
        // time that failed to parse makes the reads after it fail too. An empty line matches no
        // kind and throws.
        const bool read = isTouch                ? static_cast<bool>(words >> mark.x >> mark.y)
                          : mark.kind == "state" ? static_cast<bool>(words >> mark.from >> mark.to)
                                                 : mark.kind == "launch" && words;
        if (!read) {
            throw std::runtime_error(fmt::format("{}: a line that is not a touch: \"{}\"", file.string(), line));
        }
        _marks.push_back(std::move(mark));
    }
}

bool TouchReplay::PlayInto(WindowedGame& game, Clock::time_point deadline) const {
    if (!game.AwaitWindow(deadline)) {
        return false;
    }
    // The moment of the last change of state, in the game and when written down.
    Clock::time_point seen = game.launched();
    double written = 0;
    for (const Mark& mark : _marks) {
        // Skipped marks leave the reference moment alone, so touches before the first awaited
        // change are timed from the launch.
        if (mark.kind == "launch" || (mark.kind == "state" && mark.from == NoState)) {
            continue;  // The log tells nothing of these.
        }
        if (mark.kind == "state") {
            if (!game.AwaitState(mark.from, mark.to, deadline)) {
                return false;
            }
            seen = Clock::now();
            written = mark.seconds;
            continue;
        }
        // Only the gap since the last change counts. With a change written at 2.0 and a touch at
        // 2.4, a game that shows the change at 3.5 is touched at 3.9. A moment already past is not
        // waited for, so late touches follow at once, in order.
        const Clock::time_point due = seen + Seconds(mark.seconds - written);
        if (due > deadline) {
            std::this_thread::sleep_until(deadline);
            return false;
        }
        std::this_thread::sleep_until(due);
        if (mark.kind == "down") {
            game.Press(mark.x, mark.y);
        } else if (mark.kind == "move") {
            game.Move(mark.x, mark.y);
        } else {
            game.Release(mark.x, mark.y);
        }
    }
    return true;
}

// The time is the one written by the script player, not one measured in a replay.
std::optional<double> TouchReplay::SecondsTo(std::string_view state) const {
    for (const Mark& mark : _marks) {
        if (mark.kind == "state" && mark.to == state) {
            return mark.seconds;
        }
    }
    return std::nullopt;
}

}  // namespace test
