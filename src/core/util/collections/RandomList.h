#pragma once

#include "core/util/collections/ListExtension.h"

namespace game {

/// Picks from different places of a list, in the order of drawing, by the world's chance.
template <class T>
class RandomList {
public:
    /// Nothing when the list is too short.
    [[nodiscard]] std::vector<T> Range(const std::vector<T>& listRandom, int countRandom) const {
        return countRandom <= std::ssize(listRandom) ? RangeList(listRandom, countRandom) : std::vector<T>{};
    }

    /// Throws when the list is too short.
    [[nodiscard]] std::vector<T> RangeList(const std::vector<T>& listRandom, int countRandom) const {
        RequireArgument(countRandom <= std::ssize(listRandom), "Insufficient elements in the source list");
        std::vector<T> picks = Mix(listRandom);
        picks.erase(picks.begin() + std::max(0, countRandom), picks.end());
        return picks;
    }

    [[nodiscard]] std::vector<T> Mix(std::vector<T> listMix) const {
        std::ranges::shuffle(listMix, engine::CurrentWorld().random().generator());
        return listMix;
    }
};

}  // namespace game
