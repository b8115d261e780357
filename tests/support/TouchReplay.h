#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/WindowedGame.h"

namespace test {

/// The touches of a run of the script player, written down with its `--touches` option, given again to the game in a
/// window. Each touch comes as long after the change of game state before it as it came in the script player, so
/// that a game that starts slower than it did there is still touched at the right moments.
class TouchReplay {
public:
    /// Plays `script` in the script player at the window's size, over a new data folder in `scratch`. Throws when it
    /// fails.
    static TouchReplay Record(const std::filesystem::path& script, const std::filesystem::path& scratch);

    /// Throws when the file cannot be read or holds a line that it does not know.
    explicit TouchReplay(const std::filesystem::path& file);

    /// Waits for the window, then gives `game` the touches, each change of state before it seen in its log. Whether
    /// all were given by `deadline`.
    bool PlayInto(WindowedGame& game, WindowedGame::Clock::time_point deadline) const;

    /// The seconds from the launch to the first change of state to `state`, if there was one.
    [[nodiscard]] std::optional<double> SecondsTo(std::string_view state) const;

private:
    struct Mark {
        std::string kind;  ///< "launch", "state", "down", "move" or "up".
        double seconds = 0;
        std::string from, to;  ///< Of a state.
        int x = 0, y = 0;      ///< Of a touch.
    };

    std::vector<Mark> _marks;
};

}  // namespace test
