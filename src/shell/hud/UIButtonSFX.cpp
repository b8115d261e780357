/*
 * Subscribes to the click of the button on its own object and hands each tap to the registered
 * audio manager with the transform to shake; without a button or a manager, nothing happens.
 */
#include "shell/hud/UIButtonSFX.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<UIButtonSFX>("UIButtonSFX");

}  // namespace

void UIButtonSFX::Describe(engine::Fields& fields) { fields("shakeTarget", _shakeTarget); }

void UIButtonSFX::OnCreated() {
    if (auto* button = object().GetComponent<engine::Button>()) {
        button->onClick.Subscribe(*this, &UIButtonSFX::HandleClick);
    }
}

void UIButtonSFX::HandleClick() {
    if (AudioManager* audio = AudioManager::Registered()) {
        audio->PlayTapButtonUI(_shakeTarget ? &_shakeTarget->transform() : &transform());
    }
}

}  // namespace game
