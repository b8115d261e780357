/*
 * Init builds the scene from the config and publishes the slots where the items look for them. An
 * item that snaps calls OnItemSnapped, which marks the slot through the shared record, so no other
 * item can take it. The snap that completes the count starts Journey, a routine that awaits JumpTo
 * for each stop, swaps pictures and finally unlocks the items. Cleanup stops that routine before
 * dropping the slots and item references it works with.
 */
#include "minigames/rabbit_journey/LV103Step.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/Placing.h"

namespace game {
namespace {

constexpr float ArrivedWithin = 0.01F;
constexpr float LandingSeconds = 0.15F;

}  // namespace

void LV103Step::Init(const LV103Config& cfg, engine::Object& parent) {
    _cfg = cfg;
    _parent = parent;
    for (const MiniGameBackgroundEntry& entry : _cfg.backgrounds) {
        engine::SpriteRenderer& background = Show("MiniGame_BG", entry.sprite, entry.position, entry.sortOrder);
        ApplyDisplaySize(background.transform(), entry.sprite, entry.size);
    }

    for (const LV103SnapSlot& slot : _cfg.snapSlots) {
        auto runtime = std::make_shared<LV103SlotRuntime>();
        runtime->data = slot;
        runtime->sr = Show(fmt::format("SnapSlot_{}", slot.snapID), slot.idleSprite, slot.position, slot.sortOrder);
        _slots[slot.snapID] = std::move(runtime);  // A later slot of the same number takes its place here.
    }
    // The list belongs to the world, so entries of an earlier game are dropped first. It shares
    // its records with _slots, which is how an item sees isSnapped change.
    auto& allSlots = LV103DraggableRuntime::AllSlots();
    allSlots.clear();
    std::ranges::transform(_slots, std::back_inserter(allSlots), [](const auto& entry) { return entry.second; });

    const LV103RabbitConfig& rabbit = _cfg.rabbit;
    _rabbitSR = Show("Rabbit", rabbit.idleSprite, rabbit.startPosition, rabbit.sortOrder);
    _rabbitGO = _rabbitSR->object();

    for (const LV103DraggableItem& item : _cfg.draggableItems) {
        engine::SpriteRenderer& renderer =
            Show(fmt::format("Draggable_{}", item.snapID), item.spriteBefore, item.startPosition, item.sortOrder);
        renderer.object().AddComponent<engine::BoxCollider>();  // As large as the picture.
        // The callback holds a Ref and tests it, so a snap does nothing once the step is gone.
        renderer.object().AddComponent<LV103DraggableRuntime>().Setup(
            item.snapID, renderer, [step = Ref(this)](int snapID, LV103DraggableRuntime& snapped) {
                if (step) {
                    step->OnItemSnapped(snapID, snapped);
                }
            });
    }
}

engine::SpriteRenderer& LV103Step::Show(const std::string& name, const engine::SpriteRef& sprite, Vec2 at, int order) {
    engine::SpriteRenderer& renderer = PlaceSprite(*_parent, {name, sprite, Vec3(0), order});
    renderer.transform().SetLocalPosition(Vec3(at, 0));
    return renderer;
}

void LV103Step::OnItemSnapped(int snapID, LV103DraggableRuntime& item) {
    const auto slot = _slots.find(snapID);
    // A slot counts once, which keeps _snappedCount equal to the slots filled: with three slot
    // entries, the third accepted snap starts the rabbit.
    if (slot == _slots.end() || slot->second->isSnapped) {
        return;
    }
    slot->second->isSnapped = true;
    _snappedItems[snapID] = item;
    ++_snappedCount;
    if (_snappedCount >= static_cast<int>(_cfg.snapSlots.size()) && !_rabbitStarted) {
        _rabbitStarted = true;
        StartRoutine(Journey());
    }
}

Routine LV103Step::Journey() {
    // A sorted copy, so _cfg keeps its authored order; as a local of the coroutine it lives across
    // each wait.
    std::vector<LV103SnapSlot> stops = _cfg.snapSlots;
    std::ranges::stable_sort(stops, {}, &LV103SnapSlot::snapID);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (i > 0) {
            // The previous stop's item changes only now, after JumpTo's landing pause and just
            // before the next hop.
            SwapItemAt(stops[i - 1].snapID);
        }
        co_await JumpTo(stops[i].position, stops[i].rabbitVerticalOffset, stops[i].rabbitFlip);
    }
    if (!stops.empty()) {
        SwapItemAt(stops.back().snapID);
    }
    const LV103RabbitConfig& rabbit = _cfg.rabbit;
    co_await JumpTo(rabbit.finalPosition, rabbit.finalVerticalOffset, rabbit.finalFlip);
    UnlockAllItems();
}

Routine LV103Step::JumpTo(Vec2 targetPos, float verticalOffset, RabbitFlip flip) {
    if (!_rabbitSR) {
        co_return;
    }
    _rabbitSR->flipX = flip == RabbitFlip::FlipX;
    _rabbitSR->flipY = flip == RabbitFlip::FlipY;
    _rabbitSR->sprite = _cfg.rabbit.jumpSprite;
    engine::Transform& placement = _rabbitGO->transform();
    const Vec3 goal(targetPos.x, targetPos.y + verticalOffset, placement.localPosition().z);
    while (glm::distance(placement.localPosition(), goal) > ArrivedWithin) {
        const Vec3 toGoal = goal - placement.localPosition();
        const float step = _cfg.rabbit.moveSpeed * Time().deltaTime();
        const float remaining = glm::length(toGoal);
        // At 3 units a second, a frame of 0.02 seconds gives a step of 0.06; with 0.05 left that
        // would overshoot, so the goal is set outright. The loop's test keeps remaining above
        // ArrivedWithin, so the division is never by zero.
        placement.SetLocalPosition(step >= remaining ? goal : placement.localPosition() + toGoal / remaining * step);
        co_await engine::NextFrame();
    }
    // Closes the last gap of up to ArrivedWithin, also when the loop never ran.
    placement.SetLocalPosition(goal);
    _rabbitSR->sprite = _cfg.rabbit.idleSprite;
    co_await engine::Seconds(LandingSeconds);
}

void LV103Step::SwapItemAt(int snapID) {
    const auto placed = _snappedItems.find(snapID);
    if (placed == _snappedItems.end() || !placed->second) {
        return;
    }
    const auto item = std::ranges::find(_cfg.draggableItems, snapID, &LV103DraggableItem::snapID);
    if (item != _cfg.draggableItems.end()) {
        placed->second->SetSprite(item->spriteAfter);
    }
}

// The slots stay marked as snapped, so a loosened item can be dragged about but does not snap
// again.
void LV103Step::UnlockAllItems() {
    for (const auto& [snapID, item] : _snappedItems) {
        if (item) {
            item->Unlock();
        }
    }
}

void LV103Step::Cleanup() {
    StopAllRoutines();
    _slots.clear();
    _snappedItems.clear();
    LV103DraggableRuntime::AllSlots().clear();
}

}  // namespace game
