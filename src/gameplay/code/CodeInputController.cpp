/*
 * Gathers characters and pressed keys from the event bus, compares the text with the level's code
 * when the check button is clicked, and runs the hold that follows. Two guards work side by side:
 * the lock follows the game state and the holds, while the attempt state records whether a code is
 * being checked or is already solved. The text and the key list are filled by separate events but
 * cleared together, and each change to the key list raises OnInputChanged for whoever displays it.
 */
#include "gameplay/code/CodeInputController.h"

#include <algorithm>

#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameManager.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/code/CodeButtonPool.h"
#include "services/analytics/FirebaseEventParameter.h"
#include "shell/hud/UIManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<CodeInputController>("CodeInputController")
                            .Method("HandleResetClicked", &CodeInputController::HandleResetClicked);

constexpr float LockedAlpha = 0.5F;
constexpr float LockFadeSeconds = 0.2F;

engine::Button* CheckButton() {
    const BottomInGameLayout* bar = UIManager::LiveBar();
    return bar != nullptr ? bar->checkButton.get() : nullptr;
}

/// The lock is the canvas group's on the button, so the button's own switch stays as its owner set it.
engine::CanvasGroup& Lock(engine::Button& button, bool locked) {
    auto& group = button.object().GetOrAddComponent<engine::CanvasGroup>();
    group.interactable = !locked;
    return group;
}

// The old fade is killed first, so that a quick lock and unlock do not leave two fades pulling at
// the same alpha. A null button is ignored.
void LockDimmed(engine::Button* button, bool locked) {
    if (button != nullptr) {
        engine::CanvasGroup& group = Lock(*button, locked);
        tween::Kill(group);
        tween::Fade(group, locked ? LockedAlpha : 1, LockFadeSeconds);
    }
}

bool IsPlaying() {
    const GameManager* game = GameManager::Registered();
    // Without a registered game manager the game counts as being played, so input is not left
    // locked for want of one.
    return game == nullptr || game->CurrentState() == GameState::Playing;
}

// Raises the stored loss count of the current level by one and saves it at once, then closes the
// level as lost for the recorder. Either half is skipped when its service is absent.
void RecordLoss() {
    if (const LevelManager* levels = LevelManager::Instance()) {
        const std::string key = FirebaseEventParameter::LoseIndexKey(levels->CurrentLevelIndex());
        engine::Prefs().SetInt(key, engine::Prefs().GetInt(key) + 1);
        engine::Prefs().Save();
    }
    if (auto* recorder = FirebaseEventParameter::Current()) {
        recorder->EndLevel("lose");
    }
}

}  // namespace

void CodeInputController::Describe(engine::Fields& fields) {
    fields("inputAreaRect", _inputAreaRect);
    fields("feedbackHoldDuration", _feedbackHoldDuration);
}

void CodeInputController::OnCreated() {
    if (engine::Button* check = CheckButton()) {
        check->onClick.Subscribe(*this, &CodeInputController::HandleCheckClicked);
    } else {
        Log::Error("[CodeInputController] Thiếu _checkButton!");
    }
    if (!_inputAreaRect) {
        Log::Error("[CodeInputController] Thiếu _inputAreaRect!");
    }
}

void CodeInputController::OnEnabled() {
    Listen(GameEventBus::OnLevelLoaded(), &CodeInputController::HandleLevelLoaded);
    Listen(GameEventBus::OnGameStateChanged(), &CodeInputController::HandleGameStateChanged);
    Listen(GameEventBus::OnCodeCharAdded(), &CodeInputController::HandleCodeCharAdded);
    Listen(GameEventBus::OnCodeButtonPressed(), &CodeInputController::HandleCodeButtonPressed);
}

void CodeInputController::OnDestroyed() {
    if (_inputAreaRect) {
        tween::Kill(*_inputAreaRect);
    }
}

// The attempt returns to Typing and the input is emptied before the locks open, so the first key
// of the new level meets a fresh state.
void CodeInputController::HandleLevelLoaded(const LevelRef& data) {
    StopAllRoutines();  // A hold that is still running belongs to the level before.
    _correctCode = data->GetStrippedCode();
    _attempt = Attempt::Typing;
    ClearInput();
    SetInputLocked(false);
    SetHintSearchLocked(false);
}

// Touches only the lock. The attempt state stays as it is, so resuming during a hold does not
// allow a second check.
void CodeInputController::HandleGameStateChanged(GameState state) { SetInputLocked(state != GameState::Playing); }

void CodeInputController::HandleCodeCharAdded(const std::string& character) {
    if (!_isLocked) {
        _currentInput += character;
        Log::Info("[CodeInput] Input: '{}' | Target: '{}'", _currentInput, _correctCode);
    }
}

void CodeInputController::HandleCodeButtonPressed(CodeButton* button) {
    // A key counts once per attempt; pressing it again changes nothing until the input is cleared.
    if (_isLocked || button == nullptr || WasPressed(button)) {
        return;
    }
    _pressedButtons.emplace_back(button);
    button->FadeOut();
    OnInputChanged.Raise();
}

bool CodeInputController::WasPressed(const Ref<CodeButton>& button) const {
    return std::ranges::find(_pressedButtons, button) != _pressedButtons.end();
}

void CodeInputController::HandleCheckClicked() {
    if (_isLocked || _attempt != Attempt::Typing || _currentInput.empty()) {
        return;
    }
    // Only the typed text is normalised here: "a b" becomes "AB" and is then compared with the
    // stored code exactly as the level gave it.
    const std::string normalized = engine::text::RemoveWhiteSpace(engine::text::ToUpper(_currentInput));
    const bool isCorrect = normalized == _correctCode;
    Log::Info("[CodeInput] Check: '{}' == '{}' → {}", normalized, _correctCode, BoolText(isCorrect));

    // The state and both locks are set before the event goes out, so listeners already find the
    // input closed.
    _attempt = isCorrect ? Attempt::Solved : Attempt::Checking;
    SetInputLocked(true);
    SetHintSearchLocked(true);
    GameEventBus::FireCodeValidated(isCorrect);
    if (isCorrect) {
        _winHold = StartRoutine(CorrectAnswerRoutine());
    } else {
        StartRoutine(WrongAnswerRoutine());
    }
}

Routine CodeInputController::CorrectAnswerRoutine() const {
    co_await engine::Seconds(_feedbackHoldDuration);
    GameEventBus::FireLevelCompleted();
}

void CodeInputController::OnAppPause(bool paused) {
    if (paused && _winHold) {
        // Stopping the hold first keeps the routine from completing the level a second time after
        // the pause.
        _winHold.Stop();
        GameEventBus::FireLevelCompleted();
    }
}

// Counts the loss, fades out the remaining keys, waits, then brings the keys back and opens a new
// attempt. Loading a level during the wait stops the routine, and HandleLevelLoaded does the
// resetting instead.
Routine CodeInputController::WrongAnswerRoutine() {
    RecordLoss();
    for (const Ref<CodeButton>& button : CodeButtonPool::LiveButtons()) {
        // Pressed keys faded out when they were typed, so only the others still need it.
        if (!WasPressed(button)) {
            button->FadeOut();
        }
    }
    co_await engine::Seconds(_feedbackHoldDuration);

    // The pool brings back all its active keys. Without one, only the pressed keys can be reached,
    // and their list is needed for that, so this must come before ClearInput.
    if (CodeButtonPool* pool = CodeButtonPool::Live()) {
        pool->RestoreAll();
    } else {
        FadeInPressedButtons();
    }
    ClearInput();
    _attempt = Attempt::Typing;
    SetInputLocked(!IsPlaying());  // A pause that came during the hold keeps its lock.
    SetHintSearchLocked(false);
    if (auto* recorder = FirebaseEventParameter::Current()) {
        recorder->StartLevel();
    }
}

void CodeInputController::HandleResetClicked() {
    if (_isLocked || _attempt != Attempt::Typing || _currentInput.empty()) {
        return;
    }
    // Must precede ClearInput, which empties the list this walks through.
    FadeInPressedButtons();
    ClearInput();
    GameEventBus::FireCodeReset();
}

void CodeInputController::FadeInPressedButtons() {
    for (const Ref<CodeButton>& button : _pressedButtons) {
        if (button) {
            button->FadeIn();
        }
    }
}

void CodeInputController::ClearInput() {
    _pressedButtons.clear();
    _currentInput.clear();
    OnInputChanged.Raise();
}

// The flag is kept even when there is no live bar, so key presses obey the lock without a check
// button.
void CodeInputController::SetInputLocked(bool locked) {
    _isLocked = locked;
    if (engine::Button* check = CheckButton()) {
        Lock(*check, locked);
    }
}

void CodeInputController::SetHintSearchLocked(bool locked) {
    if (const BottomInGameLayout* bar = UIManager::LiveBar()) {
        LockDimmed(bar->hintButton.get(), locked);
        LockDimmed(bar->searchButton.get(), locked);
    }
}

}  // namespace game
