/*
 * Draws a level panel with an immediate-mode GUI and passes its buttons on to the level manager
 * and the event bus. Unlocking comes first, at the first frame or by corner taps; after that the
 * hidden corner button or the toggle key shows and hides the panel. Each GUI pass works out the
 * scale, lays the parts out in panel units and then draws them, running a button's action on the
 * spot. Most actions leave a short status message, which the update counts down in real time, so
 * it also fades while the game is paused.
 */
#include "shell/dev/DebugLevelJumper.h"

#include "core/config/RemoteConfig.h"
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "engine/base/Text.h"
#include "engine/debug/DebugGui.h"
#include "engine/render/Image.h"
#include "engine/scene/Input.h"
#include "platform/device/Device.h"
#include "services/project/KeepObject.h"
#include "shell/between/PanelLoadingLevel.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<DebugLevelJumper>("DebugLevelJumper");

constexpr float StatusSeconds = 2.5F;

// Panel units.
constexpr float CornerButton = 90;
constexpr float InfoRowHeight = 52;
constexpr float InfoLabelWidth = 240;
constexpr float LineHeight = 50;
constexpr float GoWidth = 172;
constexpr float ButtonMargin = 6;
constexpr float DividerInset = 32;

// A small texture of one colour, enough because a flat fill looks the same at any size.
engine::TextureRef Plain(Color color, std::string name) {
    return engine::Texture::Create(engine::Image(4, 4, engine::Pixel::From(color)), std::move(name));
}

// Works on its own copy of the style, so the font, padding and alignment carry over and the base
// style stays as it was.
engine::GuiStyle Restyled(engine::GuiStyle style, engine::TextureRef normal, engine::TextureRef hover,
                          engine::TextureRef active) {
    style.normal = std::move(normal);
    style.hover = std::move(hover);
    style.active = std::move(active);
    return style;
}

// Takes a strip off the top of the body and so moves all later parts down; callers that want a
// mere gap ignore the result.
engine::GuiArea Space(engine::GuiArea& body, float size) { return body.CutTop(size); }

// Takes an index counted from zero, and does nothing while no level manager is registered.
void GoToLevel(int index) {
    if (LevelManager* levels = LevelManager::Registered()) {
        levels->GoToLevel(index);
    }
}

}  // namespace

void DebugLevelJumper::Describe(engine::Fields& fields) {
    fields("toggleKey", _toggleKey);
    fields("showOnStart", _showOnStart);
    fields("uiElementsToToggle", _uiElementsToToggle);
    fields("referenceWidth", _referenceWidth);
    fields("referenceHeight", _referenceHeight);
    fields("secretTapCount", _secretTapCount);
    fields("secretTapCountUnlocked", _secretTapCountUnlocked);
    fields("secretTapWindow", _secretTapWindow);
    fields("secretZoneSize", _secretZoneSize);
}

bool DebugLevelJumper::IsCheatEnabled() {
    const RemoteConfig* remote = RemoteConfig::Existing();
    // Looks at the configuration without creating it. The version must match the app's exactly, so
    // a value meant for one release does not open the panel in another.
    return remote != nullptr && remote->allConfigData.IsCheatVersion == platform::Device::Current().app().version;
}

bool DebugLevelJumper::IsEnabledForBuild() {
    const KeepObject* root = KeepObject::Instance();
    return IsCheatEnabled() || (root != nullptr && root->IsDebugEnabled());
}

void DebugLevelJumper::OnCreated() {
    engine::TheDebugGui().OnGui.Subscribe(*this, [this](engine::DebugGui& gui) { OnGui(gui); });
}

void DebugLevelJumper::OnDestroyed() { DestroyTextures(); }

void DebugLevelJumper::OnFirstFrame() {
    // Being enabled this early skips the taps. If the configuration arrives later, the panel stays
    // locked until the corner has been tapped often enough.
    if (IsEnabledForBuild()) {
        _unlocked = true;
        _visible = _showOnStart;
    }
}

void DebugLevelJumper::OnUpdate() {
    // Asked each frame, because the remote configuration or debug mode may enable the panel in the
    // middle of a run.
    if (!IsEnabledForBuild()) {
        return;
    }
    if (_unlocked && engine::TheKeyboard().WasPressed(_toggleKey)) {
        _visible = !_visible;
    }
    CheckSecretTap();
    if (_statusTimer > 0) {
        _statusTimer -= Time().unscaledDeltaTime();
        if (_statusTimer <= 0) {
            _statusMsg.clear();
        }
    }
}

// The corner belongs to the developers' GUI, which lies over every popup, so it counts the taps on the screen.
void DebugLevelJumper::CheckSecretTap() {
    const std::optional<engine::Touch>& touch = engine::TheInput().screenTouch();
    // Counts a touch at its beginning alone, so a finger held down or dragged is one tap.
    if (!_unlocked && touch && touch->phase == engine::TouchPhase::Began) {
        RegisterSecretTap(touch->position);
    }
}

void DebugLevelJumper::RegisterSecretTap(Vec2 pos) {
    // With the default share of 0.12, the zone starts at 88 % of each side: on a 1080 by 1920
    // screen, a tap needs x of at least 950.4 and y of at least 1689.6.
    const Vec2 zoneStart = engine::CurrentWorld().screenSize() * (1 - _secretZoneSize);
    if (pos.x < zoneStart.x || pos.y < zoneStart.y) {
        return;
    }
    const double now = Time().realTime();
    // A gap longer than the window makes this tap the first of a new series. With a window of 1 s,
    // taps 0.9 s apart add up, while a pause of 1.1 s sets the count back to 1. A tap outside the
    // zone returns earlier and does not break the series.
    _tapCount = now - _lastTapTime > _secretTapWindow ? 1 : _tapCount + 1;
    _lastTapTime = now;
    if (_tapCount >= (KeepObject::IsDebugUnlocked() ? _secretTapCountUnlocked : _secretTapCount)) {
        _tapCount = 0;
        _unlocked = true;
        _visible = true;
        ShowStatus("🔓 Debug panel mở khóa!");
    }
}

void DebugLevelJumper::ShowStatus(std::string msg) {
    // A new message replaces the old one and gets the full time again.
    _statusMsg = std::move(msg);
    _statusTimer = StatusSeconds;
}

int DebugLevelJumper::CurrentIndex() {
    const LevelManager* levels = LevelManager::Registered();
    return levels != nullptr ? levels->CurrentLevelIndex() : 0;
}

void DebugLevelJumper::FlipGameUI() {
    _isUIHidden = !_isUIHidden;
    // The field says hidden and the parameter says show, hence the negation.
    ToggleGameUI(!_isUIHidden);
    ShowStatus(_isUIHidden ? "Đã ẩn TopBar UI" : "Đã hiện TopBar UI");
}

void DebugLevelJumper::ToggleGameUI(bool show) {
    for (const Ref<engine::Object>& element : _uiElementsToToggle) {
        if (element) {
            element->SetActive(show);
        }
    }
}

void DebugLevelJumper::GoToPrevious() {
    // Does not check for the first level itself; the panel disables the button at index 0.
    const int index = CurrentIndex() - 1;
    GoToLevel(index);
    ShowStatus(fmt::format("→ Index {}", index));
}

void DebugLevelJumper::GoToNext() {
    if (LevelManager* levels = LevelManager::Registered()) {
        levels->GoToNextLevel();
    }
    ShowStatus("→ Level tiếp theo");
}

void DebugLevelJumper::JumpToTypedLevel() {
    // Empty or unreadable text becomes 0 and is turned away together with zero and negative
    // numbers. The typed text then stays in the field, to be corrected.
    const int number = engine::text::Parse<int>(engine::text::Trim(_jumpInput)).value_or(0);
    if (number <= 0) {
        ShowStatus("⚠ Nhập số level (≥1)!");
        return;
    }
    // The typed number counts from one and the level index from zero: 5 gives the loading screen 5
    // and the level manager 4. The screen gets its number before the level change is requested.
    if (PanelLoadingLevel* screen = PanelLoadingLevel::Registered()) {
        screen->SetPendingLevelID(number);
    }
    GoToLevel(number - 1);
    ShowStatus(fmt::format("→ Level {}", number));
    _jumpInput.clear();
}

void DebugLevelJumper::Restart() {
    GoToLevel(CurrentIndex());
    ShowStatus("Đã restart level hiện tại");
}

void DebugLevelJumper::ForceWin() {
    // Announces the win straight on the event bus, without a move in the level, so whatever
    // listens for a completed level reacts.
    GameEventBus::FireLevelCompleted();
    ShowStatus("Đã ép Thắng!");
}

float DebugLevelJumper::ScaleFor(Vec2 screenSize) const {
    // The references describe a landscape screen, so a portrait one swaps them. The smaller ratio
    // wins, so that the reference area fits both ways: 1440 by 2560 gives min(1440 / 1080, 2560 /
    // 1920), about 1.33.
    const float scale = screenSize.x < screenSize.y
                            ? std::min(screenSize.x / _referenceHeight, screenSize.y / _referenceWidth)
                            : std::min(screenSize.x / _referenceWidth, screenSize.y / _referenceHeight);
    // A screen without size would give 0, and the caller divides by this.
    return scale > 0 ? scale : 1;
}

DebugLevelJumper::PanelLayout DebugLevelJumper::LayoutFor(Vec2 virtualSize, bool expanded) {
    PanelLayout layout;
    layout.corner = {virtualSize.x - CornerButton - 8, 8, CornerButton, CornerButton};
    const float width = std::min(virtualSize.x - 20, PANEL_W_REF);
    const float height = expanded ? CalcPanelHeight() : HEADER_H;
    // The top is normally at 102, just below the corner button, which ends at 98. On a lower
    // screen the panel moves up to keep 10 units free beneath it.
    layout.panel = {virtualSize.x - width - 10, std::min(virtualSize.y - height - 10, 102.0F), width, height};

    // From here each cut shortens what is left, so the order of the cuts is the order on screen.
    // The open panel uses 1088 of its 1120 units, header included, which leaves 32 at the bottom;
    // a new or taller row needs CalcPanelHeight() raised to match. When collapsed, the height is
    // the header's alone, and the drawing stops before it reaches the rows.
    engine::GuiArea body = layout.panel;
    layout.header = body.CutTop(HEADER_H);
    layout.collapse = {layout.header.x + layout.header.width - 104 - 16, layout.header.y + 16, 104, 88};
    body = body.Inset(PAD, 0);
    Space(body, 8);
    for (engine::GuiArea& row : layout.infoRows) {
        row = body.CutTop(InfoRowHeight);
    }
    Space(body, 6);
    layout.dividers[0] = body.CutTop(2);
    Space(body, 6);
    layout.hideUI = body.CutTop(BTN_H_REF);
    Space(body, 6);
    engine::GuiArea steps = body.CutTop(BTN_H_REF);
    // Cuts off the left half and leaves the rest for the other button: a panel of 840 has 776
    // between its paddings, so each gets 388.
    layout.previous = steps.CutLeft(steps.width / 2);
    layout.next = steps;
    Space(body, 6);
    layout.jumpLabel = body.CutTop(LineHeight);
    engine::GuiArea jump = body.CutTop(INPUT_H_REF);
    layout.go = jump.CutRight(GoWidth);
    layout.jumpInput = jump;
    Space(body, 6);
    layout.dividers[1] = body.CutTop(2);
    Space(body, 6);
    layout.restart = body.CutTop(BTN_H_REF);
    Space(body, 4);
    layout.forceWin = body.CutTop(BTN_H_REF);
    Space(body, 4);
    layout.status = body.CutTop(LineHeight);
    return layout;
}

void DebugLevelJumper::OnGui(engine::DebugGui& gui) {
    if (!_unlocked) {
        return;
    }
    const Vec2 screen = engine::CurrentWorld().screenSize();
    // Everything after this is in panel units. A screen of 1440 by 2560 pixels at a scale of 1.33
    // becomes 1080 by 1920 units, so the layout keeps its proportions on finer screens.
    _scale = ScaleFor(screen);
    _virtualW = screen.x / _scale;
    _virtualH = screen.y / _scale;
    gui.scale = _scale;
    // Also rebuilds when the textures have been dropped since the last build.
    if (!_stylesBuilt || !_texBgDark) {
        BuildStyles();
    }
    const PanelLayout layout = LayoutFor({_virtualW, _virtualH}, _expanded);

    gui.tint = Color{1, 1, 1, 0};  // Unseen, and still pressable.
    if (gui.Button(layout.corner, _visible ? "✕" : "🐛", _styleBtnSmall)) {
        // Flipped before the check below, so a press takes effect in the same pass.
        _visible = !_visible;
    }
    gui.tint = Color{1, 1, 1, 1};
    if (_visible) {
        gui.Box(layout.panel, _stylePanel);
        DrawPanel(gui, layout);
    }
}

void DebugLevelJumper::DrawPanel(engine::DebugGui& gui, const PanelLayout& layout) {
    const LevelManager* levels = LevelManager::Registered();
    _cachedLevel = levels != nullptr ? levels->CurrentLevel() : nullptr;
    gui.Box(layout.header, _styleHeader);
    gui.Label(layout.header.Inset(PAD, 0), "🎮  DEBUG JUMPER", _styleLabelBold);
    if (gui.Button(layout.collapse, _expanded ? "▲" : "▼", _styleBtnSmall)) {
        _expanded = !_expanded;
    }
    // Also ends the pass in which the panel has just been collapsed.
    if (!_expanded) {
        return;
    }
    const int index = levels != nullptr ? levels->CurrentLevelIndex() : 0;
    // Without a level manager the rows still appear, with index 0, a last index of -1 and no
    // level. With ten levels the second row runs from "0 / 9" to "9 / 9".
    DrawInfoRow(gui, layout.infoRows[0], "HIỆN TẠI",
                _cachedLevel ? fmt::format("#{}", _cachedLevel->levelID) : "— chưa tải —", InfoLabelWidth);
    DrawInfoRow(gui, layout.infoRows[1], "INDEX",
                fmt::format("{} / {}", index, levels != nullptr ? levels->TotalLevels() - 1 : -1), InfoLabelWidth);
    DrawInfoRow(gui, layout.infoRows[2], "TIẾP?", LevelManager::HasNextLevel() ? "✓ Có" : "✗ Hết", InfoLabelWidth);
    DrawDivider(gui, layout.dividers[0]);

    // Draws a button slightly smaller than its area, 6 units in at the sides and 3 above and
    // below, so that neighbours do not touch. It returns whether the button was pressed in this
    // pass.
    const auto button = [&gui](const engine::GuiArea& area, std::string_view text, const engine::GuiStyle& style,
                               bool enabled = true) {
        return gui.Button(area.Inset(ButtonMargin, ButtonMargin / 2), text, style, enabled);
    };
    if (button(layout.hideUI, _isUIHidden ? "👁  HIỆN UI GAME" : "🙈  ẨN UI GAME", _styleBtn)) {
        FlipGameUI();
    }
    if (button(layout.previous, "◀  PREV", _styleBtn, index > 0)) {
        GoToPrevious();
    }
    if (button(layout.next, "NEXT  ▶", _styleBtn)) {
        GoToNext();
    }
    gui.Label(layout.jumpLabel, "NHẢY ĐẾN INDEX:", _styleLabel);
    gui.TextField(layout.jumpInput.Inset(ButtonMargin, ButtonMargin / 2), _jumpInput, 4, _styleInput);
    if (button(layout.go, "GO →", _styleBtnAccent)) {
        JumpToTypedLevel();
    }
    DrawDivider(gui, layout.dividers[1]);
    if (button(layout.restart, "🔄  RESTART", _styleBtn)) {
        Restart();
    }
    if (button(layout.forceWin, "🏆  FORCE WIN", _styleBtnAccent)) {
        ForceWin();
    }
    if (!_statusMsg.empty()) {
        gui.Label(layout.status, _statusMsg, _styleStatus);
    }
}

void DebugLevelJumper::DrawInfoRow(engine::DebugGui& gui, const engine::GuiArea& row, std::string_view label,
                                   std::string_view value, float labelWidth) const {
    // Cuts a copy, since the row belongs to the layout. Of 776 units the label takes 240 and the
    // value gets the other 536.
    engine::GuiArea rest = row;
    gui.Label(rest.CutLeft(labelWidth), label, _styleLabel);
    gui.Label(rest, value, _styleLabelBold);
}

void DebugLevelJumper::DrawDivider(engine::DebugGui& gui, const engine::GuiArea& area) const {
    // The divider's texture is plain white, so the tint alone makes it faint. The old tint must
    // come back, or all that is drawn afterwards would be faint too.
    const Color before = gui.tint;
    gui.tint = Color{1, 1, 1, 0.18F};
    gui.Picture(area.Inset(DividerInset, 0), _texDivider);
    gui.tint = before;
}

void DebugLevelJumper::BuildStyles() {
    // The textures come first because the styles below take them, and base styles come before the
    // ones copied from them. A change to _styleBtn or _styleLabel therefore reaches their variants
    // only if it is made before the copy.
    DestroyTextures();
    _texBgDark = Plain({0.07F, 0.08F, 0.11F, 0.97F}, "debug panel");
    _texBgHeader = Plain({0.11F, 0.13F, 0.18F, 1}, "debug header");
    _texBgBtn = Plain({0.18F, 0.21F, 0.28F, 1}, "debug button");
    _texBgBtnHov = Plain({0.26F, 0.30F, 0.40F, 1}, "debug button hovered");
    _texBgAccent = Plain({0.08F, 0.68F, 0.44F, 1}, "debug accent");
    _texBgAccHov = Plain({0.12F, 0.82F, 0.54F, 1}, "debug accent hovered");
    _texBgDanger = Plain({0.72F, 0.22F, 0.22F, 1}, "debug danger");
    _texBgDanHov = Plain({0.85F, 0.34F, 0.34F, 1}, "debug danger hovered");
    _texBgInput = Plain({0.14F, 0.17F, 0.24F, 1}, "debug input");
    _texBgInputFoc = Plain({0.22F, 0.27F, 0.38F, 1}, "debug input focused");
    _texDivider = Plain({1, 1, 1, 1}, "debug divider");

    const Color white{1, 1, 1, 1};
    _stylePanel = {.normal = _texBgDark};
    _styleHeader = {.normal = _texBgHeader, .padding = {32, 24}};
    _styleBtn = {.normal = _texBgBtn,
                 .hover = _texBgBtnHov,
                 .active = _texBgAccent,
                 .fontSize = 52,
                 .textColor = white,
                 .bold = true,
                 .centered = true,
                 .padding = {16, 12}};
    // The plain button turns to the accent colour when pressed. This one already has that colour,
    // so it takes the plain background instead, to make the press visible.
    _styleBtnAccent = Restyled(_styleBtn, _texBgAccent, _texBgAccHov, _texBgBtn);
    _styleBtnDanger = Restyled(_styleBtn, _texBgDanger, _texBgDanHov, _texBgBtn);
    _styleBtnSmall = _styleBtn;
    _styleBtnSmall.fontSize = 40;
    _styleBtnSmall.padding = {8, 8};
    _styleLabel = {.fontSize = 44, .textColor = {0.6F, 0.7F, 0.82F, 1}, .padding = {4, 2}};
    _styleLabelBold = _styleLabel;
    _styleLabelBold.bold = true;
    _styleLabelBold.fontSize = 46;
    _styleLabelBold.textColor = white;
    _styleStatus = _styleLabel;
    _styleStatus.italic = true;
    _styleStatus.centered = true;
    _styleStatus.textColor = {0.2F, 0.9F, 0.6F, 1};
    _styleInput = {.normal = _texBgInput,
                   .hover = _texBgInputFoc,
                   .active = _texBgInputFoc,
                   .fontSize = 60,
                   .textColor = white,
                   .bold = true,
                   .centered = true,
                   .padding = {16, 16}};
    _stylesBuilt = true;
}

// Clears the references that this component holds. An empty _texBgDark makes the next GUI pass
// build the styles again, even though _stylesBuilt stays true. A texture added to the class
// belongs in this list as well.
void DebugLevelJumper::DestroyTextures() {
    for (engine::TextureRef* texture :
         {&_texBgDark, &_texBgHeader, &_texBgBtn, &_texBgBtnHov, &_texBgAccent, &_texBgAccHov, &_texBgDanger,
          &_texBgDanHov, &_texBgInput, &_texBgInputFoc, &_texDivider}) {
        texture->reset();
    }
}

}  // namespace game
