#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class GameManager;

/// The controls of the settings popup: three toggles, and the version line, on which quick taps unlock debug. Any of
/// them may be missing. The HUD opens and closes the popup.
class SettingsManager : public engine::Component {
public:
    static constexpr int TAP_TO_UNLOCK_DEBUG = 10;
    static constexpr float TAP_RESET_TIME = 1;  ///< Seconds of real time.

    void Describe(engine::Fields& fields) override;

    [[nodiscard]] bool IsMusicOn() const { return _music.isOn; }
    [[nodiscard]] bool IsSoundOn() const { return _sound.isOn; }
    [[nodiscard]] bool IsVibrationOn() const { return _vibration.isOn; }

    void ToggleMusic() { Flip(_music); }
    void ToggleSound() { Flip(_sound); }
    void ToggleVibration() { Flip(_vibration); }
    void ResetToDefault();

    void ApplyMusicState() { ApplyButtonUI(_music); }
    void ApplySoundState() { ApplyButtonUI(_sound); }
    void ApplyVibrationState() { ApplyButtonUI(_vibration); }
    void UpdateVersionText();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    struct Toggle {
        std::string_view name;  ///< In the log and in the preferences.
        bool (GameManager::*get)() const = nullptr;
        void (GameManager::*set)(bool) = nullptr;
        bool isOn = true;

        Ref<engine::Button> button;
        Ref<engine::UiImage> bgImage;
        engine::SpriteRef bgOnSprite;
        engine::SpriteRef bgOffSprite;
        Ref<engine::Object> slashObj;

        void Describe(engine::Fields& fields);
    };

    [[nodiscard]] std::array<Toggle*, 3> toggles() { return {&_music, &_sound, &_vibration}; }
    static void Flip(Toggle& toggle);
    static void Switch(Toggle& toggle, bool on);
    static void ApplyButtonUI(const Toggle& toggle);
    void MakeVersionTappable();
    void OnVersionTapped();

    Toggle _music;
    Toggle _sound;
    Toggle _vibration;
    Ref<engine::UiText> _versionText;
    std::string _versionPrefix = "Version: ";

    int _versionTapCount = 0;
    double _lastVersionTapTime = 0;
};

}  // namespace game
