// PROVISIONAL: the panel is not drawn yet, and no scene holds it.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"

namespace game {

/// The tester's level panel, drawn over the game with the debug GUI: step, jump, restart, force a win. It works only
/// in debug mode, or when the remote configuration names this version of the app. When that was not so from its first
/// frame, it also takes a series of taps in the top-right corner.
class DebugLevelJumper : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    [[nodiscard]] static bool IsCheatEnabled();
    [[nodiscard]] bool IsOpen() const { return _unlocked && _visible; }
    [[nodiscard]] const std::string& status() const { return _statusMsg; }

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    static bool IsEnabledForBuild();
    void CheckSecretTap();
    void RegisterSecretTap(Vec2 pos);
    void ShowStatus(std::string msg);

    void FlipGameUI();
    void ToggleGameUI(bool show);
    void GoToPrevious();
    void GoToNext();
    void JumpToTypedLevel();
    void Restart();
    void ForceWin();
    static int CurrentIndex();

    bool _showOnStart = true;
    std::vector<Ref<engine::Object>> _uiElementsToToggle;
    float _referenceWidth = 1920;
    float _referenceHeight = 1080;
    int _secretTapCount = 7;
    int _secretTapCountUnlocked = 3;  ///< Once the settings panel has unlocked debug mode.
    float _secretTapWindow = 1;       ///< Longest real time between two taps.
    float _secretZoneSize = 0.12F;    ///< As a share of the screen's width and height.

    bool _unlocked = false;
    bool _visible = false;
    bool _expanded = true;
    bool _isUIHidden = false;
    int _tapCount = 0;
    double _lastTapTime = 0;
    std::string _jumpInput;
    std::string _statusMsg;
    float _statusTimer = 0;
};

}  // namespace game
