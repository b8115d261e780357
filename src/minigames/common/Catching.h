// Games in which a dragged thing is let go over one of several catchers: hats, animals.
#pragma once

#include <algorithm>
#include <vector>

#include "core/util/SpriteSize.h"

namespace game {

/// Where a catcher catches: around `dropCenter`, or around its own position when that is left at (0, 0).
template <class Catcher>
Vec2 CatchCentre(const Catcher& catcher) {
    return IsUnset(catcher.dropCenter) ? catcher.position : catcher.dropCenter;
}

/// The index of the first catcher whose circle holds the point, or -1. Where circles overlap the earlier one wins.
template <class Catcher>
int FindCatcher(const std::vector<Catcher>& catchers, Vec2 point) {
    for (std::size_t i = 0; i < catchers.size(); ++i) {
        if (engine::Distance2D(point, CatchCentre(catchers[i])) <= catchers[i].dropRadius) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

/// The ids that more than one catcher carries, each once, in the order of their second use.
template <class Catcher>
std::vector<int> RepeatedIds(const std::vector<Catcher>& catchers, int Catcher::*id) {
    std::vector<int> repeated;
    for (auto each = catchers.begin(); each != catchers.end(); ++each) {
        const int value = (*each).*id;
        const bool seen =
            std::any_of(catchers.begin(), each, [&](const Catcher& earlier) { return earlier.*id == value; });
        if (seen && std::ranges::find(repeated, value) == repeated.end()) {
            repeated.push_back(value);
        }
    }
    return repeated;
}

}  // namespace game
