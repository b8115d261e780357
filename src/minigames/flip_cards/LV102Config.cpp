/*
 * Names the fields of the flip-card records for reading and checks that each card the player has
 * to turn can be matched.
 */
#include "minigames/flip_cards/LV102Config.h"

#include <algorithm>

#include "minigames/common/AuthoringProblems.h"

namespace game {

void LV102CardEntry::Describe(engine::Fields& fields) {
    fields("faceSprite", faceSprite);
    fields("position", position);
    fields("positionZ", positionZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
    fields("preRevealed", preRevealed);
}

void LV102Config::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("fixedObjects", fixedObjects);
    fields("backSprite", backSprite);
    fields("flipDuration", flipDuration);
    fields("cards", cards);
}

/// A card can be matched only with another of its face that also turns.
void LV102Config::Check(AuthoringProblems& problems) const {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const LV102CardEntry& card = cards[i];
        // The count includes the card itself, hence the two below. With faces A, A and B, each A
        // counts 2 and passes, while B counts 1 and is reported. If one A starts revealed, it
        // passes by that flag, but the other A counts only 1 and is reported.
        const auto partners = std::ranges::count_if(cards, [&card](const LV102CardEntry& other) {
            return !other.preRevealed && other.faceSprite == card.faceSprite;
        });
        problems.Require(card.preRevealed || partners >= 2, "card {} ({}) has no other card of its face to turn up", i,
                         card.faceSprite ? card.faceSprite->name() : "no face");
    }
}

}  // namespace game
