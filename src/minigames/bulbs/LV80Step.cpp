/*
 * Builds the scene from a config and runs the tapping sequence on it. Begin spawns the sprites and
 * gives each bulb a tap receiver that reports its index to OnBulbTapped, which compares it with
 * `_currentStep` and either advances or resets. Fades, turns and the final delay are routines of
 * this component, so StopAllRoutines ends them all together.
 */
#include "minigames/bulbs/LV80Step.h"

#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/input/TapReceiver.h"
#include "minigames/common/Placing.h"

namespace game {

void LV80Step::Begin(const LV80Data::LV80Config& cfg, engine::Object& parent, Callback onComplete) {
    // The step keeps its own copy, because taps and routines read the config long after Begin has
    // returned.
    _cfg = cfg;
    _parent = parent;
    _onComplete = std::move(onComplete);
    if (_cfg.backgroundSprite) {
        SpawnSr("BG_LV80", _cfg.backgroundSprite, _cfg.backgroundPosition, _cfg.backgroundPositionZ,
                _cfg.backgroundSize, _cfg.backgroundSortOrder);
    }
    engine::Object& arrow = SpawnSr("Arrow_LV80", _cfg.arrowSprite, _cfg.arrowPosition, _cfg.arrowPositionZ,
                                    _cfg.arrowSize, _cfg.arrowSortOrder);
    _arrowSr = arrow.GetComponent<engine::SpriteRenderer>();
    _arrowTransform = arrow.transform();
    // `_bulbSrs`, `_numSrs` and `_taps` grow by one entry per bulb, so index i means the same bulb
    // in these lists and in `_cfg.bulbs`.
    for (std::size_t i = 0; i < _cfg.bulbs.size(); ++i) {
        const LV80Data::LV80BulbData& bulb = _cfg.bulbs[i];
        engine::Object& lamp = SpawnSr(fmt::format("Bulb_{}", i), bulb.offSprite, bulb.position, bulb.positionZ,
                                       bulb.size, bulb.sortOrder);
        _bulbSrs.emplace_back(lamp.GetComponent<engine::SpriteRenderer>());
        lamp.AddComponent<engine::CircleCollider>().SetRadius(bulb.tapRadius);
        auto& tap = lamp.AddComponent<TapReceiver>();
        // The lamp stands under the parent, not under this step, so the callback checks that the
        // step still exists.
        tap.OnTapped = [step = Ref(this), index = static_cast<int>(i)] {
            if (step) {
                step->OnBulbTapped(index);
            }
        };
        _taps.emplace_back(tap);
        engine::Object& number = SpawnSr(fmt::format("Num_{}", i), bulb.numberSprite, bulb.numberPosition,
                                         bulb.numberPositionZ, bulb.numberSize, bulb.numberSortOrder);
        _numSrs.emplace_back(number.GetComponent<engine::SpriteRenderer>());
        _numSrs.back()->color = Color{}.WithAlpha(0);
    }
}

engine::Object& LV80Step::SpawnSr(std::string name, const engine::SpriteRef& sprite, Vec2 position, float positionZ,
                                  Vec2 size, int sortingOrder) {
    engine::Object& made = PlaceSprite(*_parent, {std::move(name), sprite, Vec3(position, positionZ), sortingOrder,
                                                  size, Sizing::WorldUnits})
                               .object();
    _spawned.Add(made);
    return made;
}

void LV80Step::Cleanup() {
    // Routines stop first, since they write to the objects destroyed next. This also cancels a
    // completion callback that is still waiting.
    StopAllRoutines();
    _spawned.DestroyAll();
}

void LV80Step::OnBulbTapped(int index) {
    if (index != _currentStep) {
        // The wrong tap only resets: tapping bulb 0 when bulb 2 is wanted does not light bulb 0,
        // which needs another tap.
        PutAllOut();  // Also a tap on a bulb that is lit already.
        return;
    }
    Light(index);
    const int lit = ++_currentStep;
    const int count = static_cast<int>(_cfg.bulbs.size());
    // With three bulbs, the first tap gives `lit` 1 and turns the arrow by entry 0, the second
    // gives 2 and hides it, and the third gives 3 and completes. A lone bulb completes at once.
    if (lit < count - 1) {
        StartRoutine(RotateArrow(index));
    } else if (lit == count - 1) {
        _arrowSr->object().SetActive(false);  // Only the last is left: nothing to point at.
    } else {
        for (const Ref<TapReceiver>& tap : _taps) {
            tap->SetEnabled(false);
        }
        StartRoutine(DelayedComplete());
    }
}

/// Fades and turns stop where they are.
void LV80Step::PutAllOut() {
    // A fade or turn left running would overwrite the reset values on its next frame.
    StopAllRoutines();
    _arrowSr->object().SetActive(true);
    _currentStep = 0;
    for (std::size_t i = 0; i < _bulbSrs.size(); ++i) {
        _bulbSrs[i]->sprite = _cfg.bulbs[i].offSprite;
        _numSrs[i]->color = Color{}.WithAlpha(0);
    }
    if (_cfg.arrowRotations && !_cfg.arrowRotations->empty()) {
        _arrowTransform->SetLocalRotation(_cfg.arrowRotations->front().from);
    }
}

void LV80Step::Light(int index) {
    const auto i = static_cast<std::size_t>(index);
    _bulbSrs[i]->sprite = _cfg.bulbs[i].onSprite;
    StartRoutine(FadeIn(_numSrs[i], _cfg.bulbs[i].numberFadeDuration));
}

/// Turns that quick taps start run side by side.
Routine LV80Step::RotateArrow(int stepIndex) {
    const auto index = static_cast<std::size_t>(stepIndex);
    if (!_cfg.arrowRotations || index >= _cfg.arrowRotations->size()) {
        co_return;
    }
    const LV80Data::ArrowRotation turn = (*_cfg.arrowRotations)[index];
    // Turning from 0 to 90 over 0.3 seconds, the arrow stands at 30 after 0.1. A duration of 0
    // skips the loop, and with it the division, and goes straight to the end angle.
    for (float elapsed = 0; elapsed < _cfg.arrowRotateDuration;) {
        elapsed += Time().deltaTime();
        _arrowTransform->SetLocalRotation(
            engine::Lerp(turn.from, turn.to, engine::Clamp01(elapsed / _cfg.arrowRotateDuration)));
        co_await engine::NextFrame();
    }
    _arrowTransform->SetLocalRotation(turn.to);
}

Routine LV80Step::FadeIn(Ref<engine::SpriteRenderer> renderer, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time().deltaTime();
        // The clamp holds alpha at 1 when the last frame overshoots; 0.2 seconds into a fade of
        // 0.5, it is 0.4.
        renderer->color = Color{}.WithAlpha(engine::Clamp01(elapsed / seconds));
        co_await engine::NextFrame();
    }
    renderer->color = Color{};
}

Routine LV80Step::DelayedComplete() {
    // The delay counts from the last tap and runs beside that bulb's number fade, not after it.
    co_await engine::Seconds(_cfg.completionDelay);
    Call(_onComplete);
}

}  // namespace game
