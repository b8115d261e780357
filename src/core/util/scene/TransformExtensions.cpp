/*
 * Gathers matching descendants by recursion and can then order them by the number in their names.
 * The pointers returned are not owned and last no longer than the objects they belong to.
 */
#include "core/util/scene/TransformExtensions.h"

#include <algorithm>
#include <limits>

#include "engine/base/Text.h"
#include "engine/scene/Object.h"

namespace game::TransformExtensions {
namespace {

void Collect(const engine::Object& parent, std::string_view keyword, std::vector<engine::Transform*>& found) {
    for (const auto& child : parent.children()) {
        // A match does not end the descent, so matches inside matches are found too. The root
        // itself is not tested, and an empty keyword matches every descendant.
        if (child->name.find(keyword) != std::string::npos) {
            found.push_back(&child->transform());
        }
        Collect(*child, keyword, found);
    }
}

int NumberOf(const engine::Transform* transform) {
    constexpr int Last = std::numeric_limits<int>::max();
    const std::vector<std::string> pieces = engine::text::Split(transform->object().name, '_');
    // "Slot_2" gives 2 and sorts before "Slot_10", unlike in a text sort. Without an underscore or
    // a readable number the largest int puts the name last.
    return pieces.size() < 2 ? Last : engine::text::Parse<int>(engine::text::Trim(pieces.back())).value_or(Last);
}

}  // namespace

std::vector<engine::Transform*> FindChildrenContainsName(const engine::Transform& root, std::string_view keyword) {
    std::vector<engine::Transform*> found;
    Collect(root.object(), keyword, found);
    return found;
}

std::vector<engine::Transform*> FindChildrenContainsNameSorted(const engine::Transform& root,
                                                               std::string_view keyword) {
    std::vector<engine::Transform*> found = FindChildrenContainsName(root, keyword);
    // Stable, so equal numbers stay in depth-first order.
    std::ranges::stable_sort(found, {}, NumberOf);
    return found;
}

}  // namespace game::TransformExtensions
