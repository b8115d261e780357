/*
 * Runs the game as a chain of routines that start one another. DropNextItem waits, drops one item
 * and listens for its release; HandleDropped finds the hat under it and hands over to
 * ResolveDropOnHat. That either starts the same item again or plays the movement into the hat,
 * moves the index on and starts the next one. The flag _waitingForDrop is up only while an item is
 * out and not yet caught by a hat.
 */
#include "minigames/hat_drop/HatDropController.h"

#include "engine/render/SpriteRenderer.h"
#include "minigames/common/Catching.h"
#include "minigames/common/Placing.h"
#include "minigames/hat_drop/DraggableItem.h"

namespace game {

void HatDropController::StartGame(const HatDropConfig& config) {
    // The routines read the settings long after this call returns, so they work from a copy.
    _config = config;
    for (const MiniGameSpriteEntry& background : _config.backgrounds) {
        // The cast passes on only the picture part of the entry, which leaves its rotation behind.
        Place(object(), static_cast<const MiniGamePicture&>(background), "Background");
    }
    for (const HatSlotData& hat : _config.hatSlots) {
        Place(object(), hat, fmt::format("Hat_{}", hat.hatID));
    }
    _completion.Place(object(), _config.completionObjects, "CompletionObj");
    StartRoutine(DropNextItem());
}

Routine HatDropController::DropNextItem() {
    co_await engine::Seconds(_config.respawnDelay);
    // With no items at all, the first call ends here after its delay and nothing drops.
    if (_currentItemIndex >= _config.items.size()) {
        co_return;
    }
    const HatItemData& data = _config.items[_currentItemIndex];
    engine::Object& host =
        PlaceObject(object(), fmt::format("Item_{}", data.itemID), Vec3(_config.itemSpawnPosition, 0));
    DraggableItem& item = host.AddComponent<DraggableItem>();
    _activeItem = item;
    item.Init(data, _config.itemSpawnPosition, _config.fallSpeed, _config.bounceFactor, _config.floorY);
    item.OnDropped.Subscribe(*this, [this](DraggableItem& dropped, Vec2 at) { HandleDropped(dropped, at); });
    item.StartFall();
    _waitingForDrop = true;
}

void HatDropController::HandleDropped(DraggableItem& item, Vec2 dropPosition) {
    // A release that comes when no item is awaited is ignored, so one item cannot be resolved
    // twice.
    if (!_waitingForDrop) {
        return;
    }
    const int hit = GetHatAtPosition(dropPosition);
    LogDrop(dropPosition, hit);
    // The flag and the subscription both stay as they are after a miss, so the next release of
    // this item is judged in the same way.
    if (hit < 0) {
        return;  // It falls back to the floor, and can be taken again.
    }
    _waitingForDrop = false;
    item.OnDropped.Unsubscribe(*this);
    const bool correct = _config.hatSlots[hit].hatID == item.ItemID();
    StartRoutine(ResolveDropOnHat(item, hit, correct));
}

int HatDropController::GetHatAtPosition(Vec2 pos) const { return FindCatcher(_config.hatSlots, pos); }

// Writes the distance to every hat beside its radius, so that a near miss can be told from a badly
// placed centre.
void HatDropController::LogDrop(Vec2 dropPosition, int hit) const {
    Log::Info("[HatDrop] Drop at {}", dropPosition);
    for (std::size_t i = 0; i < _config.hatSlots.size(); ++i) {
        const HatSlotData& hat = _config.hatSlots[i];
        const Vec2 centre = CatchCentre(hat);
        Log::Info("  Slot[{}] hatID={} center={} radius={} dist={:.3f}", i, hat.hatID, centre, hat.dropRadius,
                  engine::Distance2D(dropPosition, centre));
    }
    Log::Info("[HatDrop] hit={}", hit);
}

Routine HatDropController::ResolveDropOnHat(Ref<DraggableItem> item, int hatIndex, bool correct) {
    const auto* renderer = item->object().GetComponent<engine::SpriteRenderer>();
    // The look of the item is read before MarkDone, and the animation works from these copies
    // instead of the item itself.
    const engine::SpriteRef sprite = renderer->sprite;
    const int order = renderer->sortingOrder;
    const Vec3 scale = item->transform().localScale();
    item->MarkDone();
    if (!correct) {
        StartRoutine(DropNextItem());  // The same item again: the index has not moved.
        co_return;
    }
    co_await PlayDropAnimation(sprite, order, scale, _config.hatSlots[hatIndex]);
    // The index moves only after a correct drop has been animated.
    ++_currentItemIndex;
    // With three items, the first two correct drops give 1 and 2 and start another item; the third
    // gives 3, which is not below 3, so the completion pictures follow.
    if (++_correctCount < static_cast<int>(_config.items.size())) {
        StartRoutine(DropNextItem());
        co_return;
    }
    co_await FadeInAndMoveCompletionObjects();
}

// The hat and the sprite come by value, so the routine holds its own copies while it is suspended.
Routine HatDropController::PlayDropAnimation(engine::SpriteRef sprite, int sortingOrder, Vec3 localScale,
                                             HatSlotData hat) {
    const Vec3 from(hat.dropAnimStartPos, hat.dropAnimStartZ);
    const Vec3 to(hat.dropAnimEndPos, hat.dropAnimEndZ);
    const Ref<engine::SpriteRenderer> drop = PlaceSprite(object(), {"DropAnim", sprite, from, sortingOrder});
    drop->transform().SetLocalScale(localScale);
    // A path of 3 units at speed 6 takes 0.5 seconds. The test also avoids a division by zero.
    const float seconds = _config.dropAnimSpeed > 0 ? glm::distance(from, to) / _config.dropAnimSpeed : 0;
    co_await MoveLinear(drop->transform(), from, to, seconds, Arrival::Approach);
    drop->object().Destroy();
}

Routine HatDropController::FadeInAndMoveCompletionObjects() {
    return _completion.FadeInAll(*this, _config.completionFadeDuration);
}

Routine HatDropController::FadeInAndMoveOne(std::size_t index) {
    return _completion.FadeInOne(index, _config.completionFadeDuration);
}

}  // namespace game
