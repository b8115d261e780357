/*
 * Finds the tap target under a world point by scanning a per-world list that receivers join when
 * enabled and leave when disabled. The collider decides whether a receiver is hit, and the
 * sprite's sorting order decides between several hits.
 */
#include "gameplay/input/TapReceiver.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<TapReceiver>("TapReceiver");

}  // namespace

void TapReceiver::OnCreated() {
    _collider = object().GetComponent<engine::Collider>();
    _sr = object().GetComponent<engine::SpriteRenderer>();
}

void TapReceiver::OnEnabled() { PerWorld<Registry>()._all.emplace_back(this); }

void TapReceiver::OnDisabled() { std::erase(PerWorld<Registry>()._all, Ref(*this)); }

TapReceiver* TapReceiver::GetTopAtPoint(Vec2 worldPos) {
    const auto orderOf = [](const TapReceiver& receiver) { return receiver._sr ? receiver._sr->sortingOrder : 0; };
    TapReceiver* top = nullptr;
    for (const Ref<TapReceiver>& receiver : PerWorld<Registry>()._all) {
        const bool isHit = receiver->_collider && receiver->_collider->OverlapPoint(worldPos);
        // The strict comparison keeps the earlier entry on a tie: of orders 3, 5 and 5 the second
        // wins. A missing renderer counts as order 0.
        if (isHit && (top == nullptr || orderOf(*receiver) > orderOf(*top))) {
            top = receiver.get();
        }
    }
    return top;
}

}  // namespace game
