#pragma once

#include <compare>
#include <set>
#include <string>

#include "engine/assets/Assets.h"

namespace check {

struct Finding {
    std::string file;
    bool isError = false;
    std::string text;

    /// As in "levels/004/level.json: error: ...".
    [[nodiscard]] std::string Line() const;

    friend std::strong_ordering operator<=>(const Finding&, const Finding&) = default;
};

/// Runs every check over a content folder.
std::set<Finding> CheckContent(const engine::ContentFolders& folders);

}  // namespace check
