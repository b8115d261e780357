/*
 * Lets flowers trade places by dragging. OnBeginDrag takes hold of a flower, OnDrag moves it, and
 * CheckSwap starts a swap as soon as it meets another, without waiting for the finger to lift.
 * ExecuteSwap exchanges homes and slot ids, both flowers glide home, and FinishSwap reports it.
 * The flowers of a world share a registry, whose flag holds back new drags and swaps until the
 * glide ends. Initialize must run before a drag, because the glide reads its step data.
 */
#include "minigames/five_step/FlowerDraggable.h"

#include "core/util/SpriteSize.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "minigames/five_step/OriginalMiniGameConfig.h"

namespace game {

// Also lowers the swap flag, which otherwise only FinishSwap does. Flowers enabled at this time
// are not found by GetTopAtPoint until they are enabled anew.
void FlowerDraggable::ClearRegistry() { PerWorld<Registry>() = {}; }

FlowerDraggable* FlowerDraggable::GetTopAtPoint(Vec2 worldPos) {
    FlowerDraggable* top = nullptr;
    for (const Ref<FlowerDraggable>& flower : PerWorld<Registry>()._all) {
        if (flower && !flower->_grip.IsHolding() && flower->_col && flower->_col->OverlapPoint(worldPos) &&
            (top == nullptr || engine::SortingOrderOf(*flower->_col) > engine::SortingOrderOf(*top->_col))) {
            top = flower.get();
        }
    }
    return top;
}

void FlowerDraggable::OnCreated() {
    _col = object().GetComponent<engine::BoxCollider>();
    _sr = object().GetComponent<engine::SpriteRenderer>();
}

void FlowerDraggable::OnEnabled() { PerWorld<Registry>()._all.emplace_back(this); }

void FlowerDraggable::OnDisabled() { std::erase(PerWorld<Registry>()._all, Ref(this)); }

void FlowerDraggable::Initialize(std::string flowerID, Vec3 home, std::string currentSlotID,
                                 std::shared_ptr<const Step3Data> step3Data, const Step3FlowerData& flowerData,
                                 Callback onAnySwap) {
    _flowerID = std::move(flowerID);
    _homePos = home;
    CurrentSlotID = std::move(currentSlotID);
    _step3Data = std::move(step3Data);
    _onAnySwap = std::move(onAnySwap);
    _baseSortOrder = flowerData.sortOrder;
    if (_col) {
        FitCollider(flowerData);
    }
}

void FlowerDraggable::FitCollider(const Step3FlowerData& flowerData) {
    // A sprite of 2 by 3 with a colliderScale of 0.5 gives a box of 1 by 1.5. With neither a
    // custom size nor a sprite the collider is left as it is.
    if (IsPositive(flowerData.customBoxSize)) {
        _col->SetSize(flowerData.customBoxSize);
        _col->offset = flowerData.customBoxOffset;
    } else if (_sr && _sr->sprite) {
        _col->SetSize(_sr->sprite->size() * (flowerData.colliderScale > 0 ? flowerData.colliderScale : 1));
        _col->offset = Vec2(0);
    }
}

bool FlowerDraggable::IsTouchable() const { return _col && _col->enabled(); }

void FlowerDraggable::OnBeginDrag(Vec2 worldPos) {
    if (PerWorld<Registry>()._swapInProgress || !IsTouchable()) {
        return;
    }
    tween::Kill(transform());  // Caught on its way home, it would be pulled from under the finger.
    _grip.Take(transform(), worldPos);
    if (_sr) {
        _sr->sortingOrder = _baseSortOrder;
    }
}

void FlowerDraggable::OnDrag(Vec2 worldPos) {
    if (!_grip.IsHolding()) {
        return;
    }
    transform().SetPosition(_grip.TargetFor(worldPos));
    if (!PerWorld<Registry>()._swapInProgress && IsTouchable()) {
        CheckSwap();
    }
}

void FlowerDraggable::OnEndDrag() {
    // After a swap the grip is already open, so lifting the finger changes nothing and the glide
    // runs on.
    if (!_grip.IsHolding()) {
        return;
    }
    _grip.Release();
    if (!PerWorld<Registry>()._swapInProgress) {
        GlideHome();
    }
}

void FlowerDraggable::CheckSwap() {
    const Vec2 here(transform().position());
    FlowerDraggable* nearest = nullptr;
    for (const engine::Collider* hit : engine::ThePhysics().OverlapBoxAll(engine::Rect::Around(here, _col->size()))) {
        auto* other = hit->object().GetComponent<FlowerDraggable>();
        if (other == nullptr || other == this || other->_grip.IsHolding() || !other->IsTouchable()) {
            continue;
        }
        // Distance is measured to the other flower's home, not to where it is now, so one still
        // gliding counts by its destination. With the dragged flower at x 1.8, a home at 2 beats
        // one at 1 on the same row.
        if (nearest == nullptr ||
            engine::Distance2D(other->_homePos, here) < engine::Distance2D(nearest->_homePos, here)) {
            nearest = other;
        }
    }
    if (nearest != nullptr) {
        ExecuteSwap(*nearest);
    }
}

void FlowerDraggable::ExecuteSwap(FlowerDraggable& other) {
    PerWorld<Registry>()._swapInProgress = true;
    // With OnlyX, homes (1, 5) and (3, 2) become (3, 5) and (1, 2). The slot ids change hands
    // whatever the axis.
    if (_step3Data->swapAxis == SwapAxis::OnlyX) {
        std::swap(_homePos.x, other._homePos.x);
    } else if (_step3Data->swapAxis == SwapAxis::OnlyY) {
        std::swap(_homePos.y, other._homePos.y);
    } else {
        std::swap(_homePos, other._homePos);
    }
    std::swap(CurrentSlotID, other.CurrentSlotID);
    // With the grip open OnDrag returns early; otherwise the finger would go on setting the
    // position against the glide.
    _grip.Release();
    GlideHome().OnComplete(*this, [this] { FinishSwap(); });
    other.GlideHome();
}

void FlowerDraggable::FinishSwap() {
    auto& registry = PerWorld<Registry>();
    registry._swapInProgress = false;
    // A flower still held here was taken before the swap began, as OnBeginDrag refuses while the
    // flag is up.
    if (std::ranges::none_of(registry._all, [](const auto& flower) { return flower && flower->_grip.IsHolding(); })) {
        Call(_onAnySwap);
    }
}

tween::Tween FlowerDraggable::GlideHome() {
    tween::Kill(transform());
    return tween::Move(transform(), _homePos, _step3Data->snapDuration).Ease(_step3Data->snapEase);
}

}  // namespace game
