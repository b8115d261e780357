#pragma once

#include "core/Engine.h"
#include "minigames/sliding_blocks/LV107Config.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class LV107Phase1Controller;
class LV107Phase2Controller;
class LV107Phase3Controller;

/// The sliding-block game: a door, the maze of crates behind it, then the room that they open. Each phase has its
/// own root under the world parent, and the screen fades to black between them.
class LV107Step : public engine::Component {
public:
    /// `fadeCanvas` may be null; the phases then change at once.
    void Init(const LV107Config& config, engine::Object& worldParent, Ref<engine::CanvasGroup> fadeCanvas);
    void Cleanup();

    Routine Fade(float fromAlpha, float toAlpha);
    void FadeImmediate(float alpha);

private:
    Routine Flow();
    Callback PhaseEnder();

    /// A new root for a phase, whose controller is then set up on it.
    template <class Phase, class Config>
    Phase& BeginPhase(Ref<engine::Object>& root, Ref<Phase>& phase, const char* name, const Config& config);

    LV107Config _cfg;
    Ref<engine::CanvasGroup> _fadeCanvas;
    Ref<engine::Object> _worldParent;
    Ref<engine::Object> _phase1Root;
    Ref<engine::Object> _phase2Root;
    Ref<engine::Object> _phase3Root;
    Ref<LV107Phase1Controller> _phase1;
    Ref<LV107Phase2Controller> _phase2;
    Ref<LV107Phase3Controller> _phase3;
    int _phasesDone = 0;
};

}  // namespace game
