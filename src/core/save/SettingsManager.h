#pragma once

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
/// them may be missing. The HUD opens and closes the popup; the game manager keeps the settings.
class SettingsManager : public engine::Component {
public:
    static constexpr int TAP_TO_UNLOCK_DEBUG = 10;
    static constexpr float TAP_RESET_TIME = 1;  ///< Seconds of real time.

    void Describe(engine::Fields& fields) override;

    [[nodiscard]] bool IsMusicOn() const { return isMusicOn; }
    [[nodiscard]] bool IsSoundOn() const { return isSoundOn; }
    [[nodiscard]] bool IsVibrationOn() const { return isVibrationOn; }

    void ToggleMusic() { Flip(Music()); }
    void ToggleSound() { Flip(Sound()); }
    void ToggleVibration() { Flip(Vibration()); }
    void ResetToDefault();

    void ApplyMusicState() { Apply(Music()); }
    void ApplySoundState() { Apply(Sound()); }
    void ApplyVibrationState() { Apply(Vibration()); }
    static void ApplyButtonUI(engine::UiImage* image, const engine::SpriteRef& sprite, engine::Object* slashObj,
                              bool isOn);
    void UpdateVersionText();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    /// One toggle's flag and scene parts, as the fields below hold them.
    struct Toggle {
        std::string_view name;  ///< In the log.
        bool& isOn;
        bool (GameManager::*get)() const;
        void (GameManager::*set)(bool);
        Ref<engine::Button>& button;
        Ref<engine::UiImage>& bgImage;
        engine::SpriteRef& bgOnSprite;
        engine::SpriteRef& bgOffSprite;
        Ref<engine::Object>& slashObj;
    };

    Toggle Music();
    Toggle Sound();
    Toggle Vibration();
    static void Flip(const Toggle& toggle);
    static void Tell(const Toggle& toggle);
    static void Apply(const Toggle& toggle);
    void MakeVersionTappable();
    void OnVersionTapped();

    Ref<engine::Button> musicButton;
    Ref<engine::Button> soundButton;
    Ref<engine::Button> vibrationButton;
    Ref<engine::UiImage> musicButtonBgImage;
    Ref<engine::UiImage> soundButtonBgImage;
    Ref<engine::UiImage> vibrationButtonBgImage;
    engine::SpriteRef musicBgOnSprite;
    engine::SpriteRef musicBgOffSprite;
    engine::SpriteRef soundBgOnSprite;
    engine::SpriteRef soundBgOffSprite;
    engine::SpriteRef vibrationBgOnSprite;
    engine::SpriteRef vibrationBgOffSprite;
    Ref<engine::Object> musicSlashObj;
    Ref<engine::Object> soundSlashObj;
    Ref<engine::Object> vibrationSlashObj;
    Ref<engine::UiText> versionText;
    std::string versionPrefix = "Version: ";

    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isVibrationOn = true;
    int versionTapCount = 0;
    double lastVersionTapTime = 0;  ///< Seconds of real time.
};

}  // namespace game
