/*
 * Turns bursts of taps into a show of swings, an effect and a hand. Begin places the scenery, the
 * wand and the hand; from then on each tap raises _pendingTaps and restarts BatchTimer. When the
 * taps have paused and no show is running, the timer takes the count and plays PlaySequence. The
 * flag _isBusy keeps two shows from overlapping, and _batchCo holds only a timer that may still be
 * restarted.
 */
#include "minigames/magic_wand/LV79MagicWandStep.h"

#include <array>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/WorldParticles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/input/TapReceiver.h"
#include "minigames/common/Placing.h"
#include "services/ads/ActionHelper.h"

namespace game {
namespace {

/// Eased at both ends: 3x² − 2x³ of `x` held within 0 and 1.
float SmoothStep(float x) {
    // The clamp matters in the last step of a movement, when the elapsed time has passed the
    // duration: 1.1 counts as 1. A quarter of the way gives 0.0625 × 2.5, about 0.16.
    const float t = engine::Clamp01(x);
    return t * t * (3 - 2 * t);
}

/// The shortest way round from one angle to the other, `t` of the way.
float LerpAngle(float from, float to, float t) { return from + engine::DeltaAngle(from, to) * t; }

}  // namespace

void LV79MagicWandStep::Begin(const LV79Config& cfg, engine::Object& parent) {
    _cfg = cfg;
    _parent = parent;
    PlaceAll(parent, _cfg.backgrounds, "LV79_BG");
    PlaceAll(parent, _cfg.fixedObjects, "LV79_Hat");
    BuildWand();
    BuildHand();
}

/// The renderer and the collider must stand on the wand before its tap receiver is added.
void LV79MagicWandStep::BuildWand() {
    _wandSR = &PlaceSprite(*_parent, {"LV79_Wand", _cfg.wandSprite, Vec3(_cfg.wandPosition, _cfg.wandPositionZ),
                                      _cfg.wandSortOrder, _cfg.wandSize});
    _wandGO = _wandSR->object();
    _wandGO->transform().SetRotation(_cfg.wandRotationA);
    auto& box = _wandGO->AddComponent<engine::BoxCollider>();
    // A size from the settings wins over the sprite's. With neither, the box keeps the size it had
    // when it was added.
    if (!IsUnset(_cfg.wandColliderSize)) {
        box.SetSize(_cfg.wandColliderSize);
    } else if (_cfg.wandSprite) {
        box.SetSize(_cfg.wandSprite->size());
    }
    // The receiver sits on the wand, not on the step, so it holds a Ref and checks it in case the
    // step is gone when a tap comes.
    _wandGO->AddComponent<TapReceiver>().OnTapped = [step = Ref(this)] {
        if (step) {
            step->OnWandTapped();
        }
    };
}

void LV79MagicWandStep::BuildHand() {
    _handSR = &PlaceSprite(*_parent,
                           {"LV79_Hand", nullptr, Vec3(_cfg.handPositionA, _cfg.handPositionZ), _cfg.handSortOrder});
    _handGO = _handSR->object();
    // The hand waits at its hidden position, fully transparent, until the first PlaySequence gives
    // it its colour.
    _handSR->color = Color{}.WithAlpha(0);
    if (!_cfg.fingerSprites.empty()) {
        SetHandSprite(_cfg.fingerSprites.front());
    }
}

void LV79MagicWandStep::Cleanup() {
    // The routines move the wand and the hand frame by frame, so they are stopped before those
    // objects are destroyed.
    StopAllRoutines();
    _batchCo = {};
    for (const Ref<engine::Object>& made : {std::exchange(_wandGO, nullptr), std::exchange(_handGO, nullptr)}) {
        if (made) {
            made->Destroy();
        }
    }
}

engine::SpriteRef LV79MagicWandStep::GetFingerSprite(int tapCount) const {
    if (_cfg.fingerSprites.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(_cfg.fingerSprites.size()) - 1;
    // With five pictures, one tap gives index 0 and seven taps give 6, held to 4. A count of 0
    // would also give the first picture.
    return _cfg.fingerSprites[static_cast<std::size_t>(std::clamp(tapCount - 1, 0, last))];
}

// The size is applied again with each new picture. A null sprite leaves the current picture in
// place.
void LV79MagicWandStep::SetHandSprite(const engine::SpriteRef& sprite) {
    if (sprite && _handSR) {
        _handSR->sprite = sprite;
        ActionHelper::ApplySize(_handSR->transform(), _handSR.get(), _cfg.handSize);
    }
}

/// Each tap puts the end of the burst off again.
void LV79MagicWandStep::OnWandTapped() {
    ++_pendingTaps;
    // Only the timer is stopped and the count stays, so three quick taps end up as one burst of 3.
    _batchCo.Stop();
    _batchCo = StartRoutine(BatchTimer());
}

/// Taps that come while a burst plays make up the next one, which waits for it.
Routine LV79MagicWandStep::BatchTimer() {
    co_await engine::Seconds(_cfg.tapBatchDelay);
    const auto idle = [this] { return !_isBusy; };
    // The handle is still held during this wait, so another tap starts the delay over and joins
    // the same burst.
    co_await engine::Until(idle);
    const int taps = std::exchange(_pendingTaps, 0);
    // The handle is dropped before the show starts. Otherwise the next tap would stop this routine
    // in the middle of its swings.
    _batchCo = {};
    co_await PlaySequence(taps);
}

Routine LV79MagicWandStep::PlaySequence(int tapCount) {
    _isBusy = true;
    for (int i = 0; i < tapCount; ++i) {
        co_await RotateWand();
    }
    // Started without waiting for it, so the effect plays while the hand moves.
    StartRoutine(PlayVFX());
    const engine::SpriteRef picture = GetFingerSprite(tapCount);
    // The first time, the hand is already at its hidden position and only has to slide in. Later
    // it stands in view, so it slides out first and changes its picture there.
    if (!_handEverShown) {
        _handEverShown = true;
        _handSR->color = Color{};
        SetHandSprite(picture);
    } else {
        co_await SlideHand(_cfg.handPositionB, _cfg.handPositionA);
        SetHandSprite(picture);
    }
    co_await SlideHand(_cfg.handPositionA, _cfg.handPositionB);
    _isBusy = false;
}

/// Out and back, each half eased at both ends, ending exactly at rest.
Routine LV79MagicWandStep::RotateWand() {
    const float rest = _cfg.wandRotationA;
    const float far = _cfg.wandRotationB;
    const float half = _cfg.wandRotateDuration / 2;
    const std::array<std::pair<float, float>, 2> halves{{{rest, far}, {far, rest}}};
    for (const auto& [from, to] : halves) {
        // With a duration of 0.25 each half lasts 0.125 seconds. A duration of 0 skips both loops,
        // so nothing is divided by zero and the wand is simply set to rest.
        for (float t = 0; t < half;) {
            t += Time().deltaTime();
            _wandGO->transform().SetRotation(LerpAngle(from, to, SmoothStep(t / half)));
            co_await engine::NextFrame();
        }
    }
    _wandGO->transform().SetRotation(rest);
}

Routine LV79MagicWandStep::SlideHand(Vec2 from, Vec2 to) {
    const float seconds = _cfg.handSlideDuration;
    for (float t = 0; t < seconds;) {
        t += Time().deltaTime();
        _handGO->transform().SetPosition(Vec3(engine::Lerp(from, to, SmoothStep(t / seconds)), _cfg.handPositionZ));
        co_await engine::NextFrame();
    }
    // Puts the hand exactly on its target, also when the duration is 0 and the loop never runs.
    _handGO->transform().SetPosition(Vec3(to, _cfg.handPositionZ));
}

Routine LV79MagicWandStep::PlayVFX() {
    if (!_cfg.vfxPrefab) {
        co_return;
    }
    const Ref<engine::Object> effect = engine::Instantiate(*_cfg.vfxPrefab, _parent.get());
    effect->transform().SetPosition(Vec3(_cfg.vfxPosition, _cfg.vfxPositionZ));
    for (engine::WorldParticles* shown : effect->GetComponentsInChildren<engine::WorldParticles>(engine::Among::All)) {
        shown->sortingOrder = _cfg.vfxSortOrder;
    }
    // An effect without an emitter on its root object is destroyed right away, without a wait.
    if (const Ref<engine::ParticleEmitter> emitter = effect->GetComponent<engine::ParticleEmitter>()) {
        emitter->Play();
        // The emitter can vanish during the wait, for instance with the parent, so the Ref is
        // tested before each query and the effect again before it is destroyed.
        const auto spent = [&emitter] { return !emitter || !emitter->IsAlive(); };
        co_await engine::Until(spent);
    }
    if (effect) {
        effect->Destroy();
    }
}

}  // namespace game
