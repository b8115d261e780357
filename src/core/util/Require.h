// How the utilities refuse a broken precondition.
#pragma once

#include <stdexcept>

namespace game {

inline void RequireArgument(bool holds, const char* complaint) {
    if (!holds) {
        throw std::invalid_argument(complaint);
    }
}

inline void RequireInRange(bool holds) {
    if (!holds) {
        throw std::out_of_range("Index is out of range. (argument \"index\")");
    }
}

}  // namespace game
