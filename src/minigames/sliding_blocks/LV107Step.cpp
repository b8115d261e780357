/*
 * Runs the three phases as one coroutine. Each phase gets a fresh root, and the flow waits on a
 * counter that the first two raise through their completion callback. An old root is destroyed
 * after the fade to black, and the next is built before the fade back, so the swap stays hidden.
 * The third phase gets no callback, and the flow ends with its fade in.
 */
#include "minigames/sliding_blocks/LV107Step.h"

#include "minigames/common/Fading.h"
#include "minigames/sliding_blocks/LV107Phase1Controller.h"
#include "minigames/sliding_blocks/LV107Phase2Controller.h"
#include "minigames/sliding_blocks/LV107Phase3Controller.h"

namespace game {
namespace {

constexpr float ShortestFade = 0.0001F;

}  // namespace

void LV107Step::Init(const LV107Config& config, engine::Object& worldParent, Ref<engine::CanvasGroup> fadeCanvas) {
    _cfg = config;
    _worldParent = worldParent;
    _fadeCanvas = fadeCanvas;
    StartRoutine(Flow());
}

template <class Phase, class Config>
Phase& LV107Step::BeginPhase(Ref<engine::Object>& root, Ref<Phase>& phase, const char* name, const Config& config) {
    root = engine::CreateObject(name, _worldParent.get());
    phase = root->AddComponent<Phase>();
    phase->Init(config, *root);
    return *phase;
}

Routine LV107Step::Flow() {
    FadeImmediate(1);
    BeginPhase(_phase1Root, _phase1, "LV107_Phase1", _cfg.phase1).OnComplete = PhaseEnder();
    co_await Fade(1, 0);
    // The count is compared for equality, so each phase has to report its end exactly once.
    co_await engine::Until([this] { return _phasesDone == 1; });
    co_await Fade(0, 1);

    _phase1Root->Destroy();
    BeginPhase(_phase2Root, _phase2, "LV107_Phase2", _cfg.phase2).OnComplete = PhaseEnder();
    co_await Fade(1, 0);
    co_await engine::Until([this] { return _phasesDone == 2; });
    co_await Fade(0, 1);

    _phase2->Cleanup();
    _phase2Root->Destroy();
    BeginPhase(_phase3Root, _phase3, "LV107_Phase3", _cfg.phase3);
    co_await Fade(1, 0);
}

/// The phases may outlast the step by a frame.
Callback LV107Step::PhaseEnder() {
    return [self = Ref(this)] {
        if (self) {
            ++self->_phasesDone;
        }
    };
}

Routine LV107Step::Fade(float fromAlpha, float toAlpha) {
    return FadeCover(_fadeCanvas, fromAlpha, toAlpha, std::max(_cfg.fadeDuration, ShortestFade));
}

void LV107Step::FadeImmediate(float alpha) { SetCover(_fadeCanvas, alpha); }

// The flow is stopped first, so that it cannot begin another phase while the roots go. Phases not
// yet begun have null refs and are skipped.
void LV107Step::Cleanup() {
    StopAllRoutines();
    if (_phase2) {
        _phase2->Cleanup();
    }
    for (const Ref<engine::Object>& root : {_phase1Root, _phase2Root, _phase3Root}) {
        if (root) {
            root->Destroy();
        }
    }
}

}  // namespace game
