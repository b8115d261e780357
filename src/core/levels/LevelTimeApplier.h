#pragma once

#include <map>
#include <optional>
#include <string_view>

namespace game {

struct LevelDataSO;

/// The time limits that the remote configuration gives to single levels.
struct LevelTimeApplier {
    using Limits = std::map<int, float>;  ///< Seconds, by `levelID`.

    /// Reads a text such as {"12": 45}. None when it names no level, and, with an error, when it is faulty.
    static std::optional<Limits> Parse(std::string_view json);

    static void ApplyToLevel(const LevelDataSO* level, const std::optional<Limits>& limits);
};

}  // namespace game
