#pragma once

#include "minigames/magic_wand/LV79Config.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The magic wand: taps on the wand are gathered into bursts. After each burst the wand swings once for every tap, an
/// effect plays, and a hand slides in showing as many fingers as there were taps. What it makes stands under the
/// world parent; it reports nothing.
class LV79MagicWandStep : public engine::Component {
public:
    void Begin(const LV79Config& cfg, engine::Object& parent);

    void OnWandTapped();

    /// Stops the step and removes the wand and the hand; the scenery stays.
    void Cleanup();

    /// None without pictures; beyond the list, its last.
    [[nodiscard]] engine::SpriteRef GetFingerSprite(int tapCount) const;
    void SetHandSprite(const engine::SpriteRef& sprite);

    /// The taps gathered for the next burst.
    [[nodiscard]] int pendingTaps() const { return _pendingTaps; }

private:
    void BuildWand();
    void BuildHand();
    Routine BatchTimer();
    Routine PlaySequence(int tapCount);
    Routine RotateWand();
    Routine SlideHand(Vec2 from, Vec2 to);
    Routine PlayVFX();

    LV79Config _cfg;
    Ref<engine::Object> _parent;
    Ref<engine::Object> _wandGO;
    Ref<engine::SpriteRenderer> _wandSR;
    Ref<engine::Object> _handGO;
    Ref<engine::SpriteRenderer> _handSR;
    int _pendingTaps = 0;
    bool _handEverShown = false;
    bool _isBusy = false;
    engine::RoutineHandle _batchCo;
};

}  // namespace game
