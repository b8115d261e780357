#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/debug/GuiStyle.h"
#include "engine/scene/Keyboard.h"

namespace engine {
class DebugGui;
}

namespace game {

struct LevelDataSO;
using LevelRef = std::shared_ptr<const LevelDataSO>;

/// The tester's level panel, drawn over the game with the debug GUI: step, jump, restart, force a win. It works only
/// in debug mode, or when the remote configuration names this version of the app. When that was not so from its first
/// frame, it also takes a series of taps in the top-right corner.
class DebugLevelJumper : public engine::Component {
public:
    static constexpr float PANEL_W_REF = 840;
    static constexpr float BTN_H_REF = 128;
    static constexpr float INPUT_H_REF = 144;
    static constexpr float PAD = 32;
    static constexpr float HEADER_H = 120;

    /// Where the panel's parts stand, in panel units from the top left of the screen.
    struct PanelLayout {
        engine::GuiArea corner;  ///< The unseen button that shows and hides the body.
        engine::GuiArea panel;
        engine::GuiArea header;
        engine::GuiArea collapse;
        std::array<engine::GuiArea, 3> infoRows;
        std::array<engine::GuiArea, 2> dividers;
        engine::GuiArea hideUI;
        engine::GuiArea previous;
        engine::GuiArea next;
        engine::GuiArea jumpLabel;
        engine::GuiArea jumpInput;
        engine::GuiArea go;
        engine::GuiArea restart;
        engine::GuiArea forceWin;
        engine::GuiArea status;
    };

    void Describe(engine::Fields& fields) override;

    /// Screen pixels to a panel unit, for a screen of that size.
    [[nodiscard]] float ScaleFor(Vec2 screenSize) const;
    [[nodiscard]] static PanelLayout LayoutFor(Vec2 virtualSize, bool expanded);
    [[nodiscard]] static float CalcPanelHeight() { return 1120; }

    [[nodiscard]] static bool IsCheatEnabled();
    [[nodiscard]] bool IsOpen() const { return _unlocked && _visible; }
    [[nodiscard]] const std::string& status() const { return _statusMsg; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnGui(engine::DebugGui& gui);
    void DrawPanel(engine::DebugGui& gui, const PanelLayout& layout);
    void DrawInfoRow(engine::DebugGui& gui, const engine::GuiArea& row, std::string_view label, std::string_view value,
                     float labelWidth) const;
    void DrawDivider(engine::DebugGui& gui, const engine::GuiArea& area) const;
    void BuildStyles();
    void DestroyTextures();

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

    engine::Key _toggleKey = engine::Key::F1;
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
    LevelRef _cachedLevel;  ///< The level that the panel last showed.
    float _scale = 1;
    float _virtualW = 0;
    float _virtualH = 0;

    // Plain colours; the styles use them.
    engine::TextureRef _texBgDark;
    engine::TextureRef _texBgHeader;
    engine::TextureRef _texBgBtn;
    engine::TextureRef _texBgBtnHov;
    engine::TextureRef _texBgAccent;
    engine::TextureRef _texBgAccHov;
    engine::TextureRef _texBgDanger;
    engine::TextureRef _texBgDanHov;
    engine::TextureRef _texBgInput;
    engine::TextureRef _texBgInputFoc;
    engine::TextureRef _texDivider;
    engine::GuiStyle _stylePanel;
    engine::GuiStyle _styleHeader;
    engine::GuiStyle _styleBtn;
    engine::GuiStyle _styleBtnAccent;
    engine::GuiStyle _styleBtnDanger;  ///< Kept for buttons that destroy something.
    engine::GuiStyle _styleBtnSmall;
    engine::GuiStyle _styleLabel;
    engine::GuiStyle _styleLabelBold;
    engine::GuiStyle _styleStatus;
    engine::GuiStyle _styleInput;
    bool _stylesBuilt = false;
};

}  // namespace game
