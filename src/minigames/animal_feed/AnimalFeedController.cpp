/*
 * Plays the animal feed as a chain of routines and events: a delay, a bubble, its pop, the drop of
 * its food, and the outcome, which starts the chain again or ends the game. The food index and the
 * count of right feeds move together, and a wrong feed leaves both alone. One flag decides whether
 * a drop counts, so a food is judged once. Animals are known throughout by their index in the
 * config's list, and the lists of pictures, positions and peeks follow that same order.
 */
#include "minigames/animal_feed/AnimalFeedController.h"

#include "engine/render/SpriteRenderer.h"
#include "minigames/animal_feed/BubbleItem.h"
#include "minigames/common/Catching.h"
#include "minigames/common/Placing.h"
#include "minigames/hat_drop/DraggableItem.h"

namespace game {

void AnimalFeedController::StartGame(const AnimalFeedConfig& config) {
    // The game keeps its own copy, because its routines read the config long after this call.
    // PeekAnimal even holds a reference into it across its waits, so the list of animals must not
    // change during play.
    _config = config;
    for (const MiniGameBackgroundEntry& background : _config.backgrounds) {
        Place(object(), background, "BG");
    }
    for (const MiniGameFixedEntry& fixed : _config.fixedObjects) {
        Place(object(), fixed, "Fixed");
    }
    _animalRenderers.clear();
    _animalBasePos.clear();
    for (const AnimalSlotData& animal : _config.animalSlots) {
        _animalRenderers.emplace_back(&Place(object(), animal, fmt::format("Animal_{}", animal.animalID)));
        // The resting place is stored apart from the picture, so that a peek starts from it and
        // returns to it even if an earlier peek left the picture halfway.
        _animalBasePos.push_back(animal.WorldPosition());
    }
    _peeks.assign(_config.animalSlots.size(), {});
    _completion.Place(object(), _config.completionObjects, "Completion");
    StartRoutine(SpawnNextBubble());
}

Routine AnimalFeedController::SpawnNextBubble() {
    co_await engine::Seconds(_config.respawnDelay);
    // This holds only for an empty list: after the last right feed ResolveDrop plays the
    // completion instead of coming back here.
    if (_currentItemIndex >= _config.foodItems.size()) {
        co_return;
    }
    const AnimalFoodItemData& food = _config.foodItems[_currentItemIndex];
    engine::Object& host = PlaceObject(object(), fmt::format("Bubble_{}", food.foodID), Vec3(0));
    BubbleItem& bubble = host.AddComponent<BubbleItem>();
    _activeBubble = bubble;
    // Init must come before StartFly, which takes the stop point from the config that Init stores.
    bubble.Init(food, _config);
    bubble.OnPopped.Subscribe(*this, [this](BubbleItem& popped, DraggableItem& let) { HandlePopped(popped, let); });
    bubble.StartFly(_config.itemSpawnPosition);
}

// Runs inside the bubble's Pop, when the food is already falling or under the finger. Drops count
// from here on.
void AnimalFeedController::HandlePopped(BubbleItem& bubble, DraggableItem& food) {
    bubble.OnPopped.Unsubscribe(*this);
    _activeBubble = nullptr;
    _activeFood = food;
    food.OnDropped.Subscribe(*this, [this](DraggableItem& dropped, Vec2 at) { HandleFoodDropped(dropped, at); });
    _waitingForDrop = true;
}

void AnimalFeedController::HandleFoodDropped(DraggableItem& food, Vec2 dropPosition) {
    if (!_waitingForDrop) {
        return;
    }
    const int animal = GetAnimalAtPosition(dropPosition);
    if (animal < 0) {
        return;  // It falls to the floor, and can be taken again.
    }
    // Closed before the outcome is played, so no second drop can be judged until the next bubble
    // has popped.
    _waitingForDrop = false;
    food.OnDropped.Unsubscribe(*this);
    // The index leads to the id. If the animals have the ids 7 and 3, a drop on the second gives
    // index 1, and the food is right if its own id is 3.
    const bool correct = _config.animalSlots[animal].animalID == food.ItemID();
    StartRoutine(ResolveDrop(food, animal, correct));
}

int AnimalFeedController::GetAnimalAtPosition(Vec2 pos) const { return FindCatcher(_config.animalSlots, pos); }

Routine AnimalFeedController::ResolveDrop(Ref<DraggableItem> food, int animal, bool correct) {
    food->MarkDone();
    if (correct) {
        ++_currentItemIndex;
        // With three foods, the third right feed makes the count 3: the pictures fade in and no
        // further bubble is started.
        if (++_correctCount >= static_cast<int>(_config.foodItems.size())) {
            co_await FadeInCompletionObjects();
            co_return;
        }
    } else if (!_firstWrongDone) {
        _firstWrongDone = true;
        // The next bubble waits for the whole show. With the default times that is 0.25 + 1.5 +
        // 0.25 = 2 seconds, and then the respawn delay of 0.8. A later single peek is not waited
        // for, so there the delay alone counts.
        co_await PeekAllAnimals();
    } else {
        TriggerPeekAt(static_cast<std::size_t>(animal));
    }
    StartRoutine(SpawnNextBubble());  // After a wrong feed the index stands, so the same food comes again.
}

Routine AnimalFeedController::PeekAllAnimals() {
    std::vector<engine::RoutineHandle> moves;
    for (std::size_t i = 0; i < _config.animalSlots.size(); ++i) {
        // Each move runs from the moment it is started, so all animals rise together and the waits
        // below last as long as the slowest, not as long as the sum.
        moves.push_back(MoveTransform(i, _animalBasePos[i], PeekUpPos(i), _config.animalSlots[i].peekUpDuration));
    }
    for (const engine::RoutineHandle& move : moves) {
        co_await move;
    }
    // One shared hold for all animals; their own peekHoldDuration counts only in a single peek.
    co_await engine::Seconds(_config.firstWrongPeekDuration);
    moves.clear();
    for (std::size_t i = 0; i < _config.animalSlots.size(); ++i) {
        moves.push_back(MoveTransform(i, PeekUpPos(i), _animalBasePos[i], _config.animalSlots[i].peekDownDuration));
    }
    for (const engine::RoutineHandle& move : moves) {
        co_await move;
    }
}

/// A peek that is stopped leaves the movement it had started to run on to its end.
void AnimalFeedController::TriggerPeekAt(std::size_t animal) {
    if (animal >= _peeks.size()) {
        return;
    }
    // The old peek must be stopped first, or it would later send the animal down in the middle of
    // the new one.
    _peeks[animal].Stop();
    _peeks[animal] = StartRoutine(PeekAnimal(animal));
}

Routine AnimalFeedController::PeekAnimal(std::size_t animal) {
    const AnimalSlotData& slot = _config.animalSlots[animal];
    const engine::RoutineHandle up =
        MoveTransform(animal, _animalBasePos[animal], PeekUpPos(animal), slot.peekUpDuration);
    co_await up;
    if (slot.peekHoldDuration > 0) {
        co_await engine::Seconds(slot.peekHoldDuration);
    }
    const engine::RoutineHandle down =
        MoveTransform(animal, PeekUpPos(animal), _animalBasePos[animal], slot.peekDownDuration);
    co_await down;
    // The peek is over, so its handle is dropped and the next trigger has nothing of it to stop.
    _peeks[animal] = {};
}

Vec3 AnimalFeedController::PeekUpPos(std::size_t animal) const {
    return {_config.animalSlots[animal].peekUpPosition, _animalBasePos[animal].z};
}

engine::RoutineHandle AnimalFeedController::MoveTransform(std::size_t animal, Vec3 from, Vec3 to, float seconds) {
    const Ref<engine::SpriteRenderer>& moved = _animalRenderers[animal];
    return StartRoutine(MoveLinear(moved ? &moved->transform() : nullptr, from, to, seconds, Arrival::Exact));
}

Routine AnimalFeedController::FadeInCompletionObjects() {
    return _completion.FadeInAll(*this, _config.completionFadeDuration);
}

Routine AnimalFeedController::FadeInAndMoveOne(std::size_t index) {
    return _completion.FadeInOne(index, _config.completionFadeDuration);
}

}  // namespace game
