/*
 * Turns a held pointer into a knob position on the track and passes its fraction, with the disc,
 * to the callback that Setup stored.
 */
#include "minigames/slider_discs/LV106SliderRuntime.h"

#include "minigames/common/Grip.h"

namespace game {
namespace {

/// Below `low` gives `low`, else above `high` gives `high`; it holds also for a track whose ends are swapped.
float KeepWithin(float value, float low, float high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

}  // namespace

void LV106SliderRuntime::Setup(const LV106SlotConfig& slot, engine::Transform& disc, DragCallback onDrag) {
    _slot = slot;
    _discTransform = disc;
    _onDrag = std::move(onDrag);
}

float LV106SliderRuntime::FractionAt(float x, const LV106SlotConfig& slot) {
    // Leaves before a division by zero or by a negative length. On a track from -2 to 2, x = 1
    // gives 3 / 4 = 0.75.
    if (slot.maxX <= slot.minX) {
        return 0;
    }
    return engine::Clamp01((x - slot.minX) / (slot.maxX - slot.minX));
}

void LV106SliderRuntime::OnPress() {
    _isDragging = true;
    // Keeps the knob from jumping to the pointer: a knob at 1 pressed at 1.2 stays 0.2 to the left
    // of it.
    _dragOffsetX = transform().position().x - PointerWorldPosition().x;
}

void LV106SliderRuntime::OnPressDrag() {
    if (!_isDragging) {
        return;
    }
    const float x = KeepWithin(PointerWorldPosition().x + _dragOffsetX, _slot.minX, _slot.maxX);
    const Vec3 here = transform().position();
    transform().SetPosition(Vec3(x, here.y, here.z));
    if (_discTransform && _onDrag) {
        _onDrag(_slot.id, FractionAt(x, _slot), *_discTransform, _slot);
    }
}

}  // namespace game
