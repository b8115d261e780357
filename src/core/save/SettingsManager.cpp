#include "core/save/SettingsManager.h"

#include <tuple>

#include "core/state/GameManager.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/device/Device.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/CanvasAllScene.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<SettingsManager>("SettingsManager")
                            .Method("ResetToDefault", &SettingsManager::ResetToDefault)
                            .Method("ApplyMusicState", &SettingsManager::ApplyMusicState)
                            .Method("ApplySoundState", &SettingsManager::ApplySoundState)
                            .Method("ApplyVibrationState", &SettingsManager::ApplyVibrationState);

}  // namespace

void SettingsManager::Toggle::Describe(engine::Fields& fields) {
    fields("button", button);
    fields("bgImage", bgImage);
    fields("bgOnSprite", bgOnSprite);
    fields("bgOffSprite", bgOffSprite);
    fields("slashObj", slashObj);
}

void SettingsManager::Describe(engine::Fields& fields) {
    fields("music", _music);
    fields("sound", _sound);
    fields("vibration", _vibration);
    fields("versionText", _versionText);
    fields("versionPrefix", _versionPrefix);
}

void SettingsManager::ResetToDefault() {
    for (Toggle* toggle : toggles()) {
        Switch(*toggle, true);
    }
    Log::Info("[Settings] Reset to default.");
}

void SettingsManager::UpdateVersionText() {
    if (!_versionText) {
        return;
    }
    _versionText->text = _versionPrefix + platform::Device::Current().app().version;
    if (const KeepObject* keep = KeepObject::Instance(); keep != nullptr && keep->IsDebugEnabled()) {
        _versionText->text += "_" + KeepObject::Project().dateBuildSave;
    }
}

void SettingsManager::OnCreated() {
    const auto bind = [](Toggle& toggle, std::string_view name, auto get, auto set) {
        std::tie(toggle.name, toggle.get, toggle.set) = std::tuple(name, get, set);
        toggle.isOn = engine::Prefs().GetInt(name, 1) == 1;
    };
    bind(_music, "Music", &GameManager::MusicEnabled, &GameManager::SetMusic);
    bind(_sound, "Sound", &GameManager::SoundEnabled, &GameManager::SetSound);
    bind(_vibration, "Vibration", &GameManager::VibrationEnabled, &GameManager::SetVibration);
}

void SettingsManager::OnEnabled() {
    const GameManager* game = GameManager::Registered();
    for (Toggle* toggle : toggles()) {
        if (game != nullptr) {
            toggle->isOn = (game->*toggle->get)();
        }
        ApplyButtonUI(*toggle);
    }
}

void SettingsManager::OnFirstFrame() {
    for (Toggle* toggle : toggles()) {
        if (toggle->button) {
            toggle->button->onClick.Subscribe(*this, [toggle] { Flip(*toggle); });
        }
    }
    UpdateVersionText();
    if (_versionText) {
        MakeVersionTappable();
    }
}

void SettingsManager::Flip(Toggle& toggle) {
    Switch(toggle, !toggle.isOn);
    Log::Info("[Settings] {}: {}", toggle.name, toggle.isOn ? "ON" : "OFF");
}

void SettingsManager::Switch(Toggle& toggle, bool on) {
    toggle.isOn = on;
    ApplyButtonUI(toggle);
    if (GameManager* game = GameManager::Registered()) {
        (game->*toggle.set)(on);
    }
}

void SettingsManager::ApplyButtonUI(const Toggle& toggle) {
    const engine::SpriteRef& sprite = toggle.isOn ? toggle.bgOnSprite : toggle.bgOffSprite;
    if (toggle.bgImage && sprite) {
        toggle.bgImage->sprite = sprite;
    }
    if (toggle.slashObj) {
        toggle.slashObj->SetActive(!toggle.isOn);
    }
}

void SettingsManager::MakeVersionTappable() {
    _versionText->raycastTarget = true;
    auto& button = _versionText->object().GetOrAddComponent<engine::Button>();
    button.pressedColor = Color{};
    button.pressedScale = 1;
    button.onClick.Subscribe(*this, &SettingsManager::OnVersionTapped);
}

void SettingsManager::OnVersionTapped() {
    KeepObject* keep = KeepObject::Instance();
    if (keep == nullptr || keep->IsDebugEnabled()) {
        return;
    }
    const double now = Time().realTime();
    if (now - std::exchange(_lastVersionTapTime, now) > TAP_RESET_TIME) {
        _versionTapCount = 0;
    }
    if (++_versionTapCount < TAP_TO_UNLOCK_DEBUG) {
        return;
    }
    _versionTapCount = 0;
    keep->UnlockDebug();
    UpdateVersionText();
    if (CanvasAllScene* canvas = CanvasAllScene::Instance()) {
        canvas->ShowNoti("Debug unlocked");
    }
}

}  // namespace game
