#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

namespace game {

/// What would make a mini-game impossible to finish, in words for the level's author.
class AuthoringProblems {
public:
    /// Notes the complaint unless `holds`.
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
        if (!holds) {
            _lines.push_back(fmt::format(complaint, std::forward<Args>(args)...));
        }
    }

    [[nodiscard]] const std::vector<std::string>& lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

}  // namespace game
