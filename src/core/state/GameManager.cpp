/*
 * Holds the game state and the three player settings, and drives the start of the main scene.
 * OnCreated prepares the code check and the settings; OnFirstFrame then subscribes to the event
 * bus and starts the routine that announces the game as initialized and later as ready. Bus events
 * end up in ChangeState, the one place that alters the state and reports it back over the bus.
 */
#include "core/state/GameManager.h"

#include "core/audio/AudioManager.h"
#include "core/config/RemoteConfig.h"
#include "core/events/GameEventBus.h"
#include "engine/assets/Preferences.h"
#include "gameplay/code/ExactMatchStrategy.h"
#include "gameplay/spawning/LevelSpawner.h"
#include "services/ads/ActionHelper.h"
#include "shell/canvas/PopupNoInternet.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<GameManager>("GameManager");

constexpr float RemoteConfigWaitSeconds = 3;

constexpr std::string_view MusicKey = "Music";
constexpr std::string_view SoundKey = "Sound";
constexpr std::string_view VibrationKey = "Vibration";

// A setting that was never stored counts as on.
bool LoadSetting(std::string_view key) { return engine::Prefs().GetInt(key, 1) == 1; }

void SaveSetting(std::string_view key, bool on) {
    engine::Prefs().SetInt(key, on ? 1 : 0);
    engine::Prefs().Save();
}

}  // namespace

void GameManager::OnCreated() {
    Singleton::OnCreated();
    _validationStrategy = std::make_shared<ExactMatchStrategy>();
    LoadSettings();
}

void GameManager::OnFirstFrame() {
    ActionHelper::typeSceneCurrent() = TypeSceneCurrent::MainScene;
    GameEventBus::OnLevelCompleted().Subscribe(*this, &GameManager::HandleLevelCompleted);
    GameEventBus::OnLevelRestarted().Subscribe(*this, &GameManager::HandleLevelRestarted);
    GameEventBus::OnSettingsOpened().Subscribe(*this, &GameManager::HandleSettingsOpened);
    GameEventBus::OnSettingsClosed().Subscribe(*this, &GameManager::HandleSettingsClosed);
    GameEventBus::OnNoInternetShown().Subscribe(*this, &GameManager::HandleNoInternetShown);
    GameEventBus::OnNoInternetHidden().Subscribe(*this, &GameManager::HandleNoInternetHidden);
    // Started after the subscriptions, so that events set off by the routine's announcements find
    // the handlers in place.
    StartRoutine(InitAfterLoading());
}

Routine GameManager::InitAfterLoading() {
    co_await RemoteConfig::WaitForFetch(RemoteConfigWaitSeconds);
    GameEventBus::FireGameInitialized();
    // Listeners to the first announcement get a frame to act before the spawner is asked whether
    // it is done.
    co_await engine::NextFrame();
    co_await engine::Until(&LevelSpawner::IsSpawnDone);
    GameEventBus::FireGameReady();
}

void GameManager::ChangeState(GameState newState) {
    // This comes before the comparison below: asking for Playing under the popup while already
    // Paused becomes Paused to Paused and ends there, with no event.
    if (newState == GameState::Playing && PopupNoInternet::IsShowing()) {
        newState = GameState::Paused;
    }
    if (newState == _currentState) {
        return;
    }
    // The new state is in place before the event fires, so listeners that read CurrentState see
    // it.
    const GameState oldState = std::exchange(_currentState, newState);
    Log::Info("[GameManager] {} → {}", engine::NameOf(oldState), engine::NameOf(newState));
    if (newState == GameState::Playing) {
        ActionHelper::ShowBanner();
    }
    GameEventBus::FireGameStateChanged(newState);
}

void GameManager::Pause() {
    // Only play can be paused. Settings opened during Loading or Win leave the state alone, and
    // closing them does too, since Resume acts on Paused alone.
    if (_currentState == GameState::Playing) {
        ChangeState(GameState::Paused);
    }
}

void GameManager::Resume() {
    if (_currentState == GameState::Paused) {
        ChangeState(GameState::Playing);
    }
}

void GameManager::SetMusic(bool on) {
    _musicEnabled = on;
    SaveSetting(MusicKey, on);
    // The choice is kept and saved even when there is no audio manager to tell.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMusicEnabled(on);
    }
}

void GameManager::SetSound(bool on) {
    _soundEnabled = on;
    SaveSetting(SoundKey, on);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetSFXEnabled(on);
    }
}

void GameManager::SetVibration(bool on) {
    _vibrationEnabled = on;
    SaveSetting(VibrationKey, on);
}

void GameManager::LoadSettings() {
    // Fills the fields only; the audio manager is not told here.
    _musicEnabled = LoadSetting(MusicKey);
    _soundEnabled = LoadSetting(SoundKey);
    _vibrationEnabled = LoadSetting(VibrationKey);
}

bool GameManager::ValidateCode(const std::string& input, const std::string& correctCode) const {
    // Without a strategy, every code is refused.
    return _validationStrategy && _validationStrategy->Validate(input, correctCode);
}

void GameManager::SetValidationStrategy(std::shared_ptr<const IValidationStrategy> strategy) {
    _validationStrategy = std::move(strategy);
}

}  // namespace game
