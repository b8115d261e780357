// Finds the objects below a root, switched on or not, whose name contains a keyword.
#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game::TransformExtensions {

/// Depth first.
std::vector<engine::Transform*> FindChildrenContainsName(const engine::Transform& root, std::string_view keyword);

/// By the number after the name's last underscore; those without one come last.
std::vector<engine::Transform*> FindChildrenContainsNameSorted(const engine::Transform& root, std::string_view keyword);

}  // namespace game::TransformExtensions
