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

struct Report {
    std::set<Finding> findings;
    std::string checked;  ///< What was looked at, as in "41 levels, 12 scenes, ... in content".
};

/// Runs every check over a content folder.
Report CheckContent(const engine::ContentFolders& folders);

}  // namespace check
