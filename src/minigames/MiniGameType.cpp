/*
 * Turns the value that a level gives for its mini-game into a member, by name or by number, and
 * falls back to the five steps.
 */
#include "minigames/MiniGameType.h"

#include <nlohmann/json.hpp>

namespace engine {

void Codec<game::MiniGameType>::Read(const JsonNode& node, game::MiniGameType& value) {
    for (const auto& [name, member] : EnumNames(value)) {
        // A number must match exactly: 4 gives LV81, but 4.5 and the text "4" match nothing.
        const bool isNumber = node.IsNumber() && node.AsNumber() == static_cast<double>(member);
        if (isNumber || (node.IsText() && node.AsText() == name)) {
            value = member;
            return;
        }
    }
    if (!node.IsNumber() && !node.IsText()) {
        node.Fail(fmt::format("expected a name or a number, found {}", node.json().type_name()));
    }
    // The range reads 0 to 14 for the 15 names, which holds as long as the members count up from 0
    // without gaps.
    node.Warn(fmt::format("{} is none of {} nor their numbers, 0 to {}: the five-step game plays", node.json().dump(),
                          EnumChoices<game::MiniGameType>(), EnumNames(value).size() - 1));
    value = game::MiniGameType::LV77;
}

}  // namespace engine
