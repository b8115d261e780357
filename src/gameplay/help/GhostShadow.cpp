/*
 * Takes on a piece's look and loops a drag demonstration: jump to the start, fade in, slide to the
 * target, pause, fade out, wait. `CopyFromPiece` supplies the sprite, and `KillAll` clears the
 * running tweens before a new loop or the last fade begins.
 */
#include "gameplay/help/GhostShadow.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "gameplay/pieces/PuzzlePiece.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<GhostShadow>("GhostShadow");

constexpr int SortingOrder = 1;
constexpr float FadeOutSeconds = 0.18F;

}  // namespace

// Keeps the shadow unseen until the loop fades it in.
void GhostShadow::OnCreated() { renderer().color.a = 0; }

engine::SpriteRenderer& GhostShadow::renderer() const { return object().GetOrAddComponent<engine::SpriteRenderer>(); }

void GhostShadow::CopyFromPiece(const PuzzlePiece& piece) {
    renderer().sprite = piece.spriteRenderer().sprite;
    renderer().sortingLayer = piece.spriteRenderer().sortingLayer;
    // The layer follows the piece, but the order within it is fixed.
    renderer().sortingOrder = SortingOrder;
    transform().SetLocalScale(piece.transform().localScale());
    transform().SetRotation(piece.transform().rotation());
}

void GhostShadow::PlayDragToTargetAnimation(Vec3 fromWorld, Vec3 toWorld, float slideDuration, float fadeInDuration,
                                            float visibleAlpha, float dragEndPause, float resetFadeDuration,
                                            float loopDelay) {
    KillAll();
    // The callback opens every round, not just the first, so the jump back to the start happens
    // while the shadow is transparent.
    tween::Sequence(*this)
        .AppendCallback([this, fromWorld] {
            transform().SetPosition(fromWorld);
            renderer().color.a = 0;
        })
        .Append(tween::Fade(renderer(), visibleAlpha, fadeInDuration))
        .Append(tween::Move(transform(), toWorld, slideDuration).Ease(Ease::InOutSine))
        .AppendInterval(dragEndPause)
        .Append(tween::Fade(renderer(), 0, resetFadeDuration))
        .AppendInterval(loopDelay)
        .Loops(tween::Forever);
}

void GhostShadow::FadeOutAndDestroy(Callback onComplete) {
    // The loop never ends by itself and would go on changing the alpha during the last fade.
    KillAll();
    tween::Fade(renderer(), 0, FadeOutSeconds).OnComplete(*this, std::move(onComplete));
}

void GhostShadow::KillAll() {
    // Tweens are stopped by target: the sequence belongs to this component, its steps to the
    // transform and the renderer.
    tween::Kill(*this);
    tween::Kill(transform());
    tween::Kill(renderer());
}

}  // namespace game
