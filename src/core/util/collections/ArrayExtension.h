// Operations that treat a vector as an array of fixed length: a removal gives a new one.
#pragma once

#include <functional>
#include <type_traits>

#include "core/util/collections/ListExtension.h"

namespace game::ArrayExtension {

using ListExtension::Back;
using ListExtension::MoveFirstToLast;

/// The first match, or the type's default.
template <class T>
T Find(const std::vector<T>& array, const std::type_identity_t<std::function<bool(const T&)>>& match) {
    RequireArgument(match != nullptr, "The argument \"match\" is missing");
    const auto found = std::ranges::find_if(array, match);
    return found != array.end() ? *found : T{};
}

template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> array, std::ptrdiff_t index) {
    RequireInRange(index >= 0 && index < std::ssize(array));
    array.erase(array.begin() + index);
    return array;
}

template <class T>
[[nodiscard]] std::vector<T> RemoveFront(const std::vector<T>& array) {
    return RemoveAt(array, 0);
}

template <class T>
[[nodiscard]] std::vector<T> RemoveBack(const std::vector<T>& array) {
    return RemoveAt(array, std::ssize(array) - 1);
}

/// Without the first element equal to `item`, if there is one.
template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> array, const T& item) {
    if (const auto found = std::ranges::find(array, item); found != array.end()) {
        array.erase(found);
    }
    return array;
}

}  // namespace game::ArrayExtension
