#pragma once

#include "core/Engine.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PuzzlePiece;

/// A see-through copy of the first level's first piece, which slides to the piece's target again and again.
class GhostShadow : public engine::Component {
public:
    void CopyFromPiece(const PuzzlePiece& piece);

    void PlayDragToTargetAnimation(Vec3 fromWorld, Vec3 toWorld, float slideDuration, float fadeInDuration,
                                   float visibleAlpha, float dragEndPause, float resetFadeDuration, float loopDelay);

    /// The object stays, invisible, and goes with the rest of its level.
    void FadeOutAndDestroy(Callback onComplete = {});
    void KillAll();

protected:
    void OnCreated() override;

private:
    [[nodiscard]] engine::SpriteRenderer& renderer() const;
};

}  // namespace game
