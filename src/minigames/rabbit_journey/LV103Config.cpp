/*
 * Describes the rabbit game's records field by field under their names and checks that a set of
 * them can be played to its end. Check counts slots and items by snapID, the number that ties an
 * item to its slot, and hands each rule to AuthoringProblems as a condition with a message.
 */
#include "minigames/rabbit_journey/LV103Config.h"

#include <algorithm>

#include "minigames/common/AuthoringProblems.h"

namespace game {

void LV103SnapSlot::Describe(engine::Fields& fields) {
    fields("snapID", snapID);
    fields("position", position);
    fields("idleSprite", idleSprite);
    fields("snapRadius", snapRadius);
    fields("sortOrder", sortOrder);
    fields("rabbitVerticalOffset", rabbitVerticalOffset);
    fields("rabbitFlip", rabbitFlip);
}

void LV103DraggableItem::Describe(engine::Fields& fields) {
    fields("snapID", snapID);
    fields("startPosition", startPosition);
    fields("spriteBefore", spriteBefore);
    fields("spriteAfter", spriteAfter);
    fields("sortOrder", sortOrder);
}

void LV103RabbitConfig::Describe(engine::Fields& fields) {
    fields("startPosition", startPosition);
    fields("idleSprite", idleSprite);
    fields("jumpSprite", jumpSprite);
    fields("moveSpeed", moveSpeed);
    fields("sortOrder", sortOrder);
    fields("finalPosition", finalPosition);
    fields("finalVerticalOffset", finalVerticalOffset);
    fields("finalFlip", finalFlip);
}

void LV103Config::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("snapSlots", snapSlots);
    fields("draggableItems", draggableItems);
    fields("rabbit", rabbit);
}

/// The rabbit sets off only once every slot entry holds its item, so each needs one, and a number of its own.
void LV103Config::Check(AuthoringProblems& problems) const {
    const auto slotsNumbered = [this](int id) { return std::ranges::count(snapSlots, id, &LV103SnapSlot::snapID); };
    const auto itemsNumbered = [this](int id) {
        return std::ranges::count(draggableItems, id, &LV103DraggableItem::snapID);
    };
    for (const LV103SnapSlot& slot : snapSlots) {
        // LV103Step keeps one slot per number but waits for as many snaps as there are entries.
        // Numbers 1, 2, 2 leave two slots and need three snaps, so the rabbit would never start.
        problems.Require(slotsNumbered(slot.snapID) == 1, "slot {} shares its snapID with another slot", slot.snapID);
        // Several items may share a number; the first to reach the slot fills it.
        problems.Require(itemsNumbered(slot.snapID) > 0, "slot {} has no item to take", slot.snapID);
    }
    for (const LV103DraggableItem& item : draggableItems) {
        problems.Require(slotsNumbered(item.snapID) > 0, "item {} has no slot that takes it", item.snapID);
    }
    // JumpTo advances by moveSpeed times the frame time, so at 0 the rabbit would get no nearer
    // its goal.
    problems.Require(rabbit.moveSpeed > 0, "the rabbit's moveSpeed must be above 0");
}

}  // namespace game
