/*
 * Builds the slider scene and links knobs to discs. Init places the pictures, then SpawnSlot makes
 * a disc and a knob for each slot and gives the knob a callback into this step. While a knob is
 * held, its runtime calls OnRuntimeDragged, which turns the disc and raises OnSliderChanged.
 */
#include "minigames/slider_discs/LV106Step.h"

#include "core/util/SpriteSize.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/common/Placing.h"
#include "minigames/slider_discs/LV106SliderRuntime.h"

namespace game {

void LV106Step::Init(const LV106Config& config, engine::Object& worldParent) {
    _cfg = config;
    _parent = worldParent;
    PlaceAll(worldParent, _cfg.backgrounds, "LV106_BG", Sizing::WorldUnits);
    PlaceAll(worldParent, _cfg.fixedObjects, "LV106_Fixed", Sizing::WorldUnits);
    for (const LV106SlotConfig& slot : _cfg.slots) {
        SpawnSlot(slot);
    }
}

void LV106Step::SpawnSlot(const LV106SlotConfig& slot) {
    auto& disc = PlaceSprite(*_parent, {fmt::format("LV106_Disc_{}", slot.id), slot.discSprite,
                                        Vec3(slot.discPosition, slot.discPositionZ), slot.discSortOrder});
    ApplySize(disc.transform(), slot.discSprite, slot.discSize);
    auto& slider = PlaceSprite(*_parent, {fmt::format("LV106_Slider_{}", slot.id), slot.sliderSprite,
                                          Vec3(slot.sliderStartPosition, slot.sliderPositionZ), slot.sliderSortOrder});
    ApplySize(slider.transform(), slot.sliderSprite, slot.sliderSize);
    slider.object().AddComponent<engine::BoxCollider>();
    auto& runtime = slider.object().AddComponent<LV106SliderRuntime>();
    // The callback holds this step by pointer, so the step has to outlive the drags of its knobs.
    runtime.Setup(slot, disc.transform(),
                  [this](int id, float t, engine::Transform& turned, const LV106SlotConfig& owner) {
                      OnRuntimeDragged(id, t, turned, owner);
                  });
    // The disc starts at rotationAtMin, the angle for a knob at minX; sliderStartPosition has no
    // say in it.
    ApplyRotation(disc.transform(), slot, 0);
    _discGOs.emplace_back(disc.object());
    _sliderGOs.emplace_back(slider.object());
    _runtimes.emplace_back(runtime);
}

void LV106Step::ApplySize(engine::Transform& transform, const engine::SpriteRef& sprite, Vec2 size) {
    ApplyDisplaySize(transform, sprite, size);
}

void LV106Step::ApplyRotation(engine::Transform& disc, const LV106SlotConfig& slot, float t) {
    // Either direction works: 0 to 360 at t = 0.25 gives 90, and 90 to -90 at t = 0.75 gives -45.
    disc.SetLocalRotation(slot.rotationAtMin + (slot.rotationAtMax - slot.rotationAtMin) * t);
}

void LV106Step::OnRuntimeDragged(int id, float t, engine::Transform& disc, const LV106SlotConfig& slot) {
    // The disc turns first, so that listeners of the event find it at its new angle.
    ApplyRotation(disc, slot, t);
    OnSliderChanged.Raise(id, t);
}

void LV106Step::Cleanup() {
    _sliderGOs.clear();
    _discGOs.clear();
    _runtimes.clear();
}

}  // namespace game
