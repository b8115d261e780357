// Random members of an enumeration, by the world's chance.
#pragma once

#include "core/util/collections/ListExtension.h"

namespace game::EnumExtensions {

// A value listed twice is twice as likely: {A, A, B} gives A two times in three.
template <class Enum>
Enum GetRandom(const std::vector<Enum>& allowedValues) {
    RequireArgument(!allowedValues.empty(), "Allowed values cannot be null or empty");
    return ListExtension::GetRandom(allowedValues, engine::CurrentWorld().random());
}

template <engine::NamedEnum Enum>
Enum GetRandom() {
    // Pairs of name and value, hence `second` below; five members give the indices 0 to 4.
    constexpr auto Members = EnumNames(Enum{});
    return Members[engine::CurrentWorld().random().Range(0, static_cast<int>(Members.size()))].second;
}

}  // namespace game::EnumExtensions
