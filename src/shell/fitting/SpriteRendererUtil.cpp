/*
 * Moves sprites forward in the drawing order through one counter per world. `OnTopOrder` takes the
 * next number from it, while `IncreaseOrder` raises the sprite and the counter by one each.
 */
#include "shell/fitting/SpriteRendererUtil.h"

#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<SpriteRendererUtil>("SpriteRendererUtil")
                            .Method("IncreaseOrder", &SpriteRendererUtil::IncreaseOrder)
                            .Method("OnTopOrder", &SpriteRendererUtil::OnTopOrder);

constexpr int FirstOrder = 10;

}  // namespace

void SpriteRendererUtil::Describe(engine::Fields& fields) { fields("spriteRenderer", spriteRenderer); }

void SpriteRendererUtil::IncreaseOrder() {
    if (spriteRenderer) {
        ++spriteRenderer->sortingOrder;
        ++PerWorld<AllOrder>().value;
    }
}

void SpriteRendererUtil::OnTopOrder() {
    if (spriteRenderer) {
        // Raised before it is read: from a counter of 10, the first sprite gets 11 and the next
        // 12.
        spriteRenderer->sortingOrder = ++PerWorld<AllOrder>().value;
    }
}

void SpriteRendererUtil::OnCreated() {
    if (!spriteRenderer) {
        spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
    }
}

void SpriteRendererUtil::OnFirstFrame() { PerWorld<AllOrder>().value = FirstOrder; }

}  // namespace game
