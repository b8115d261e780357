#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/physics/ColliderHandlers.h"
#include "minigames/slider_discs/LV106Config.h"

namespace game {

/// A knob that slides along its track from a press on its collider, telling how far along it is in each held frame.
class LV106SliderRuntime : public engine::Component, public engine::PressHandler {
public:
    /// Slot id, the fraction along the track, the disc and the slot.
    using DragCallback = std::function<void(int, float, engine::Transform&, const LV106SlotConfig&)>;

    void Setup(const LV106SlotConfig& slot, engine::Transform& disc, DragCallback onDrag);

    /// From 0 at `minX` to 1 at `maxX`; 0 for a track of no length.
    [[nodiscard]] static float FractionAt(float x, const LV106SlotConfig& slot);

    void OnPress() override;
    void OnPressDrag() override;
    void OnPressRelease() override { _isDragging = false; }

protected:
    void OnDisabled() override { _isDragging = false; }

private:
    DragCallback _onDrag;
    LV106SlotConfig _slot;
    Ref<engine::Transform> _discTransform;
    bool _isDragging = false;
    float _dragOffsetX = 0;
};

}  // namespace game
