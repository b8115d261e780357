#pragma once

#include <string>
#include <vector>

#include "core/events/GameEventBus.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Collects the typed code and checks it. After a short hold, a right code completes the level and a wrong one starts
/// a new attempt on it.
///
/// It locks the check, hint and search buttons through the canvas group on each, and leaves the button's own switch to
/// whoever else steers it (the tutorial holds the check, the search switches its button off after the last letter):
/// letting go of a lock gives each button back as its owner last set it.
class CodeInputController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void HandleCheckClicked();
    void HandleResetClicked();

    void SetInputLocked(bool locked);
    void SetHintSearchLocked(bool locked);

    [[nodiscard]] const std::string& currentInput() const { return _currentInput; }

    /// The keys of this attempt, in the order pressed.
    [[nodiscard]] const std::vector<Ref<CodeButton>>& pressedButtons() const { return _pressedButtons; }

    /// A key was added to `pressedButtons`, or all were cleared.
    Event<> OnInputChanged;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    /// The hold after a right code is only for the eye: a player who leaves during it has won, so the win comes at
    /// once, before the way out saves.
    void OnAppPause(bool paused) override;

private:
    void HandleLevelLoaded(const LevelRef& data);
    void HandleGameStateChanged(GameState state);
    void HandleCodeCharAdded(const std::string& character);
    void HandleCodeButtonPressed(CodeButton* button);

    [[nodiscard]] bool WasPressed(const Ref<CodeButton>& button) const;

    Routine CorrectAnswerRoutine() const;
    Routine WrongAnswerRoutine();
    void FadeInPressedButtons();
    void ClearInput();

    Ref<engine::RectTransform> _inputAreaRect;
    float _feedbackHoldDuration = 0.5F;

    std::string _correctCode;
    std::string _currentInput;
    std::vector<Ref<CodeButton>> _pressedButtons;
    /// From the check of a typed code until its hold has ended: a right code for good, a wrong one until the next
    /// attempt. A return to Playing unlocks the input, but a code is neither checked twice nor reset while checked.
    enum class Attempt { Typing, Checking, Solved };

    bool _isLocked = false;
    Attempt _attempt = Attempt::Typing;
    engine::RoutineHandle _winHold;
};

}  // namespace game
