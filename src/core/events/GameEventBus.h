/*
 * Joins the raisers and the listeners of the game's events through one hub per world. A listener
 * subscribes to the event that an On method returns, and the matching Fire method raises that same
 * event with its argument. Both go through the private Hub, which is looked up anew at each call,
 * so the two sides meet only when they run in the same world.
 */
#pragma once

#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/state/GameState.h"

namespace game {

// Declarations are enough here, since the hub passes a button by pointer and a level by shared
// pointer.
class CodeButton;
struct LevelDataSO;

using LevelRef = std::shared_ptr<const LevelDataSO>;

/// The hub through which the game's components tell each other what happened; the raiser does not know who listens.
/// Each world has its own.
class GameEventBus {
public:
    // The reference leads to the hub's own event, so a subscription made through it is the one
    // that the Fire method reaches. It belongs to the world that is current at the call; ask again
    // rather than keep it across worlds.
    static Event<>& OnGameInitialized() { return Hub()._gameInitialized; }
    static Event<GameState>& OnGameStateChanged() { return Hub()._gameStateChanged; }
    static Event<>& OnGameResumed() { return Hub()._gameResumed; }
    static Event<>& OnGameReady() { return Hub()._gameReady; }
    static Event<>& OnPlayerInputActivity() { return Hub()._playerInputActivity; }
    // The handler gets a reference to the raiser's pointer, which may be a local that ends with
    // the raise. To use the level later, copy the LevelRef; the copy shares ownership. The level
    // is const, since all listeners see the same one.
    static Event<const LevelRef&>& OnLevelLoaded() { return Hub()._levelLoaded; }
    static Event<>& OnLevelCompleted() { return Hub()._levelCompleted; }
    static Event<>& OnLevelRestarted() { return Hub()._levelRestarted; }
    static Event<>& OnStoryStarted() { return Hub()._storyStarted; }
    static Event<>& OnStoryEnded() { return Hub()._storyEnded; }
    static Event<>& OnStoryTransitionStarted() { return Hub()._storyTransitionStarted; }
    // The text comes by reference; copy it to keep it beyond the handler.
    static Event<const std::string&>& OnCodeCharAdded() { return Hub()._codeCharAdded; }
    static Event<>& OnCodeReset() { return Hub()._codeReset; }
    // Right and wrong codes share this event, so a listener must test the flag.
    static Event<bool>& OnCodeValidated() { return Hub()._codeValidated; }
    // The raw pointer carries no ownership and does not keep the button alive after the raise.
    static Event<CodeButton*>& OnCodeButtonPressed() { return Hub()._codeButtonPressed; }
    static Event<>& OnHintRequested() { return Hub()._hintRequested; }
    static Event<>& OnSettingsOpened() { return Hub()._settingsOpened; }
    static Event<>& OnSettingsClosed() { return Hub()._settingsClosed; }
    static Event<>& OnNoInternetShown() { return Hub()._noInternetShown; }
    static Event<>& OnNoInternetHidden() { return Hub()._noInternetHidden; }
    static Event<>& OnRemoteConfigRetried() { return Hub()._remoteConfigRetried; }
    static Event<>& OnPopupOpened() { return Hub()._popupOpened; }
    static Event<>& OnPopupClosed() { return Hub()._popupClosed; }
    static Event<>& OnPuzzleVisualCompleted() { return Hub()._puzzleVisualCompleted; }

    // The Fire methods raise through the accessors above, so a new event needs a member, an
    // accessor and a Fire method that agree on the argument type.
    static void FireGameInitialized() { OnGameInitialized().Raise(); }
    static void FireGameStateChanged(GameState state) { OnGameStateChanged().Raise(state); }
    static void FireGameResumed() { OnGameResumed().Raise(); }
    static void FireGameReady() { OnGameReady().Raise(); }
    static void FirePlayerInputActivity() { OnPlayerInputActivity().Raise(); }
    // LevelManager raises this before it asks for the Playing state, so listeners have the level
    // by the time of that change.
    static void FireLevelLoaded(const LevelRef& data) { OnLevelLoaded().Raise(data); }
    // LevelManager answers by ending the level's record as a win, starting to load the next level
    // and saving progress.
    static void FireLevelCompleted() { OnLevelCompleted().Raise(); }
    // LevelManager answers by loading the current level again, so a retry needs no further call to
    // it.
    static void FireLevelRestarted() { OnLevelRestarted().Raise(); }
    static void FireStoryStarted() { OnStoryStarted().Raise(); }
    static void FireStoryEnded() { OnStoryEnded().Raise(); }
    static void FireStoryTransitionStarted() { OnStoryTransitionStarted().Raise(); }
    static void FireCodeCharAdded(const std::string& current) { OnCodeCharAdded().Raise(current); }
    static void FireCodeReset() { OnCodeReset().Raise(); }
    static void FireCodeValidated(bool isCorrect) { OnCodeValidated().Raise(isCorrect); }
    static void FireCodeButtonPressed(CodeButton* button) { OnCodeButtonPressed().Raise(button); }
    static void FireHintRequested() { OnHintRequested().Raise(); }
    static void FireSettingsOpened() { OnSettingsOpened().Raise(); }
    static void FireSettingsClosed() { OnSettingsClosed().Raise(); }
    static void FireNoInternetShown() { OnNoInternetShown().Raise(); }
    static void FireNoInternetHidden() { OnNoInternetHidden().Raise(); }
    static void FireRemoteConfigRetried() { OnRemoteConfigRetried().Raise(); }
    static void FirePopupOpened() { OnPopupOpened().Raise(); }
    static void FirePopupClosed() { OnPopupClosed().Raise(); }
    static void FirePuzzleVisualCompleted() { OnPuzzleVisualCompleted().Raise(); }

    /// Spares those of `OnPlayerInputActivity` and `OnRemoteConfigRetried`.
    static void ClearAllListeners();

private:
    static GameEventBus& Hub();

    Event<> _gameInitialized;
    Event<GameState> _gameStateChanged;
    Event<> _gameResumed;
    Event<> _gameReady;
    // A new event loses its listeners in ClearAllListeners unless it is carried over there, as
    // this one is.
    Event<> _playerInputActivity;
    Event<const LevelRef&> _levelLoaded;
    Event<> _levelCompleted;
    Event<> _levelRestarted;
    Event<> _storyStarted;
    Event<> _storyEnded;
    Event<> _storyTransitionStarted;
    Event<const std::string&> _codeCharAdded;
    Event<> _codeReset;
    Event<bool> _codeValidated;
    Event<CodeButton*> _codeButtonPressed;
    Event<> _hintRequested;
    Event<> _settingsOpened;
    Event<> _settingsClosed;
    Event<> _noInternetShown;
    Event<> _noInternetHidden;
    Event<> _remoteConfigRetried;
    Event<> _popupOpened;
    Event<> _popupClosed;
    Event<> _puzzleVisualCompleted;
};

}  // namespace game
