#pragma once

#include "core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace game {

/// A handle on one spawned object, whatever it is made of. Every operation is safe on an empty one.
struct SpawnResult {
    Ref<engine::Object> gameObject;
    Ref<engine::SpriteRenderer> spriteRenderer;  ///< For a template, that of its root.
    Ref<engine::WorldSkeleton> skeletonAnim;

    [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }

    void SetActive(bool active) const;
    void SetAlpha(float alpha) const;

    /// Takes over from an earlier fade, whose callback is then dropped. With nothing to fade it completes at once.
    void DOFadeAlpha(float target, float duration, Callback onComplete = {}) const;

    /// Stops the object's moves; a fade goes on.
    void DOKill() const;
};

}  // namespace game
