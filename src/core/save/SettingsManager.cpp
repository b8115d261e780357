/*
 * Runs three on/off switches and a version line. Each switch is described by a `Toggle`, which
 * bundles references to this component's fields with pointers to a getter and a setter of
 * `GameManager`, so one set of functions serves all three. A click flips the flag, redraws the
 * button and passes the value to the game manager; enabling the component copies the values back
 * from there. Without a registered game manager, a change stays in this component.
 */
#include "core/save/SettingsManager.h"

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

void SettingsManager::Describe(engine::Fields& fields) {
    fields("musicButton", musicButton);
    fields("soundButton", soundButton);
    fields("vibrationButton", vibrationButton);
    fields("musicButtonBgImage", musicButtonBgImage);
    fields("soundButtonBgImage", soundButtonBgImage);
    fields("vibrationButtonBgImage", vibrationButtonBgImage);
    fields("musicBgOnSprite", musicBgOnSprite);
    fields("musicBgOffSprite", musicBgOffSprite);
    fields("soundBgOnSprite", soundBgOnSprite);
    fields("soundBgOffSprite", soundBgOffSprite);
    fields("vibrationBgOnSprite", vibrationBgOnSprite);
    fields("vibrationBgOffSprite", vibrationBgOffSprite);
    fields("musicSlashObj", musicSlashObj);
    fields("soundSlashObj", soundSlashObj);
    fields("vibrationSlashObj", vibrationSlashObj);
    fields("versionText", versionText);
    fields("versionPrefix", versionPrefix);
}

// The values are matched to the members of `Toggle` by place, so exchanging the two sprites would
// still compile. The name is also the preference key that `OnCreated` reads. The references point
// into this component, so a `Toggle` must not outlive it.
SettingsManager::Toggle SettingsManager::Music() {
    return {"Music",
            isMusicOn,
            &GameManager::MusicEnabled,
            &GameManager::SetMusic,
            musicButton,
            musicButtonBgImage,
            musicBgOnSprite,
            musicBgOffSprite,
            musicSlashObj};
}

SettingsManager::Toggle SettingsManager::Sound() {
    return {"Sound",
            isSoundOn,
            &GameManager::SoundEnabled,
            &GameManager::SetSound,
            soundButton,
            soundButtonBgImage,
            soundBgOnSprite,
            soundBgOffSprite,
            soundSlashObj};
}

SettingsManager::Toggle SettingsManager::Vibration() {
    return {"Vibration",
            isVibrationOn,
            &GameManager::VibrationEnabled,
            &GameManager::SetVibration,
            vibrationButton,
            vibrationButtonBgImage,
            vibrationBgOnSprite,
            vibrationBgOffSprite,
            vibrationSlashObj};
}

void SettingsManager::ResetToDefault() {
    const Toggle toggles[] = {Music(), Sound(), Vibration()};
    for (const Toggle& toggle : toggles) {
        // The `Toggle` is const, but `isOn` is a reference, so this writes to the component's
        // flag. All three flags are set before the first setter runs, so anything that a setter
        // triggers finds them already on.
        toggle.isOn = true;
    }
    for (const Toggle& toggle : toggles) {
        Tell(toggle);
    }
    for (const Toggle& toggle : toggles) {
        Apply(toggle);
    }
    Log::Info("[Settings] Reset to default.");
}

// A missing image or sprite leaves the current picture in place, and the slash object is shown
// only while the setting is off.
void SettingsManager::ApplyButtonUI(engine::UiImage* image, const engine::SpriteRef& sprite, engine::Object* slashObj,
                                    bool isOn) {
    if (image != nullptr && sprite) {
        image->sprite = sprite;
    }
    if (slashObj != nullptr) {
        slashObj->SetActive(!isOn);
    }
}

void SettingsManager::UpdateVersionText() {
    if (!versionText) {
        return;
    }
    // The text is built anew on each call, so the debug suffix is not appended twice.
    versionText->text = versionPrefix + platform::Device::Current().app().version;
    if (const KeepObject* keep = KeepObject::Instance(); keep != nullptr && keep->IsDebugEnabled()) {
        versionText->text += "_" + KeepObject::Project().dateBuildSave;
    }
}

void SettingsManager::OnCreated() {
    const GameManager* game = GameManager::Registered();
    for (const Toggle& toggle : {Music(), Sound(), Vibration()}) {
        // Without a game manager, a setting that was never stored counts as on, and a stored value
        // other than 1 as off.
        toggle.isOn = game != nullptr ? (game->*toggle.get)() : engine::Prefs().GetInt(toggle.name, 1) == 1;
    }
}

// Takes over changes made elsewhere since the last time. There is no need to call `Tell`, as the
// values have just come from the game manager.
void SettingsManager::OnEnabled() {
    const GameManager* game = GameManager::Registered();
    if (game == nullptr) {
        return;
    }
    for (const Toggle& toggle : {Music(), Sound(), Vibration()}) {
        toggle.isOn = (game->*toggle.get)();
        Apply(toggle);
    }
}

void SettingsManager::OnFirstFrame() {
    if (musicButton) {
        musicButton->onClick.Subscribe(*this, &SettingsManager::ToggleMusic);
    }
    if (soundButton) {
        soundButton->onClick.Subscribe(*this, &SettingsManager::ToggleSound);
    }
    if (vibrationButton) {
        vibrationButton->onClick.Subscribe(*this, &SettingsManager::ToggleVibration);
    }
    // `OnEnabled` draws nothing without a game manager, so the buttons get their first correct
    // look here in that case.
    ApplyMusicState();
    ApplySoundState();
    ApplyVibrationState();
    UpdateVersionText();
    // `MakeVersionTappable` uses `versionText` without checking it.
    if (versionText) {
        MakeVersionTappable();
    }
}

void SettingsManager::Flip(const Toggle& toggle) {
    // The flag changes first, because both calls below read it through the `Toggle`.
    toggle.isOn = !toggle.isOn;
    Apply(toggle);
    Tell(toggle);
    Log::Info("[Settings] {}: {}", toggle.name, toggle.isOn ? "ON" : "OFF");
}

void SettingsManager::Tell(const Toggle& toggle) {
    if (GameManager* game = GameManager::Registered()) {
        (game->*toggle.set)(toggle.isOn);
    }
}

void SettingsManager::Apply(const Toggle& toggle) {
    ApplyButtonUI(toggle.bgImage.get(), toggle.isOn ? toggle.bgOnSprite : toggle.bgOffSprite, toggle.slashObj.get(),
                  toggle.isOn);
}

void SettingsManager::MakeVersionTappable() {
    // The text has to take part in pointer hits itself for the button on its object to be tapped.
    // An existing button is reused, and the scale of 1 keeps the text's size while it is pressed.
    versionText->raycastTarget = true;
    auto& button = versionText->object().GetOrAddComponent<engine::Button>();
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
    // The limit applies to the gap between two taps, not to the whole run: ten taps 0.9 seconds
    // apart take 8.1 seconds and still unlock. After a longer gap, the current tap counts as the
    // first of a new run.
    if (now - lastVersionTapTime > TAP_RESET_TIME) {
        versionTapCount = 0;
    }
    ++versionTapCount;
    lastVersionTapTime = now;
    if (versionTapCount < TAP_TO_UNLOCK_DEBUG) {
        return;
    }
    versionTapCount = 0;
    keep->UnlockDebug();
    // Must follow the unlocking, since the suffix is added only once debug is enabled.
    UpdateVersionText();
    if (CanvasAllScene* canvas = CanvasAllScene::Instance()) {
        canvas->ShowNoti("Debug unlocked");
    }
}

}  // namespace game
