#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/events/Singleton.h"
#include "core/state/GameState.h"

namespace game {

class IValidationStrategy;

/// Owns the game's state and the player's three settings, and starts the main scene: `OnGameInitialized` once the
/// remote configuration is in or overdue, `OnGameReady` once the first level is built.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Core.GameManager";

    enum class HapticType { Light, Medium, Success, Fail };

    [[nodiscard]] GameState CurrentState() const { return _currentState; }

    /// Does nothing for the state that the game is already in. `Paused` stops nothing by itself. Nothing plays under
    /// the no-internet popup: `Playing` is then `Paused`, so a level that comes in waits for the popup to go.
    void ChangeState(GameState newState);

    [[nodiscard]] bool MusicEnabled() const { return _musicEnabled; }
    [[nodiscard]] bool SoundEnabled() const { return _soundEnabled; }
    [[nodiscard]] bool VibrationEnabled() const { return _vibrationEnabled; }

    // Each saves at once.
    void SetMusic(bool on);
    void SetSound(bool on);
    void SetVibration(bool on);
    void LoadSettings();

    [[nodiscard]] bool ValidateCode(const std::string& input, const std::string& correctCode) const;
    void SetValidationStrategy(std::shared_ptr<const IValidationStrategy> strategy);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    static Routine InitAfterLoading();

    void HandleLevelCompleted() { ChangeState(GameState::Win); }
    void HandleLevelRestarted() { ChangeState(GameState::Playing); }

    // The settings and the no-internet popup share the one pause: whichever closes first ends it.
    void HandleSettingsOpened() { Pause(); }
    void HandleSettingsClosed() { Resume(); }
    void HandleNoInternetShown() { Pause(); }
    void HandleNoInternetHidden() { Resume(); }
    void Pause();
    void Resume();

    GameState _currentState = GameState::Loading;
    bool _vibrationEnabled = true;
    bool _soundEnabled = true;
    bool _musicEnabled = true;
    std::shared_ptr<const IValidationStrategy> _validationStrategy;
};

}  // namespace game
