#pragma once

#include <vector>

#include "core/Engine.h"
#include "minigames/slider_discs/LV106Config.h"

namespace game {

class LV106SliderRuntime;

/// Sliders that turn discs: each slot's knob runs along its track, and its disc turns in proportion, from one angle
/// at the left end to another at the right. Nothing is checked.
class LV106Step : public engine::Component {
public:
    /// The slot's id and the knob's fraction along its track, in each frame that a knob is held.
    Event<int, float> OnSliderChanged;

    void Init(const LV106Config& config, engine::Object& worldParent);

    /// `size` is a display size in world units; (0, 0) or no sprite leaves the scale alone.
    static void ApplySize(engine::Transform& transform, const engine::SpriteRef& sprite, Vec2 size);

    /// The disc's angle for a knob at fraction `t` of its track.
    static void ApplyRotation(engine::Transform& disc, const LV106SlotConfig& slot, float t);

    void OnRuntimeDragged(int id, float t, engine::Transform& disc, const LV106SlotConfig& slot);

    void Cleanup();

private:
    void SpawnSlot(const LV106SlotConfig& slot);

    LV106Config _cfg;
    Ref<engine::Object> _parent;
    std::vector<Ref<engine::Object>> _sliderGOs;
    std::vector<Ref<engine::Object>> _discGOs;
    std::vector<Ref<LV106SliderRuntime>> _runtimes;
};

}  // namespace game
