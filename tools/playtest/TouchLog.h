#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace playtest {

class Phone;

/// Writes down each touch of a run and each change of the game state, with the real time since the app's launch, so
/// that the same play can be given from outside to the game in a window of the screen's size. Points are that
/// window's pixels, counted from its top left. docs/playtest.md gives the lines.
class TouchLog {
public:
    /// Throws `Failure` when the file cannot be written.
    explicit TouchLog(const std::filesystem::path& file);

    void Launched();
    void Stepped(Phone& phone);
    void Touched(std::string_view kind, engine::Vec2 point, Phone& phone);

private:
    std::ofstream _file;
    std::string _state;
};

}  // namespace playtest
