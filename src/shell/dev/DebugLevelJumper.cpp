#include "shell/dev/DebugLevelJumper.h"

#include "core/config/RemoteConfig.h"
#include "core/levels/LevelManager.h"
#include "engine/base/Text.h"
#include "engine/scene/Input.h"
#include "platform/device/Device.h"
#include "services/project/KeepObject.h"
#include "shell/between/PanelLoadingLevel.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<DebugLevelJumper>("DebugLevelJumper");

constexpr float StatusSeconds = 2.5F;

void GoToLevel(int index) {
    if (LevelManager* levels = LevelManager::Registered()) {
        levels->GoToLevel(index);
    }
}

}  // namespace

void DebugLevelJumper::Describe(engine::Fields& fields) {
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
    return RemoteConfig::Values().IsCheatVersion == platform::Device::Current().app().version;
}

bool DebugLevelJumper::IsEnabledForBuild() {
    const KeepObject* root = KeepObject::Instance();
    return IsCheatEnabled() || (root != nullptr && root->IsDebugEnabled());
}

void DebugLevelJumper::OnFirstFrame() {
    if (IsEnabledForBuild()) {
        _unlocked = true;
        _visible = _showOnStart;
    }
}

void DebugLevelJumper::OnUpdate() {
    if (!IsEnabledForBuild()) {
        return;
    }
    CheckSecretTap();
    if (_statusTimer > 0) {
        _statusTimer -= Time().unscaledDeltaTime();
        if (_statusTimer <= 0) {
            _statusMsg.clear();
        }
    }
}

void DebugLevelJumper::CheckSecretTap() {
    if (const engine::Input& input = engine::TheInput(); !_unlocked && input.WasPressed()) {
        RegisterSecretTap(input.pointerPosition());
    }
}

void DebugLevelJumper::RegisterSecretTap(Vec2 pos) {
    const Vec2 zoneStart = engine::CurrentWorld().screenSize() * (1 - _secretZoneSize);
    if (pos.x < zoneStart.x || pos.y < zoneStart.y) {
        return;
    }
    const double now = Time().realTime();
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
    _statusMsg = std::move(msg);
    _statusTimer = StatusSeconds;
}

int DebugLevelJumper::CurrentIndex() {
    const LevelManager* levels = LevelManager::Registered();
    return levels != nullptr ? levels->CurrentLevelIndex() : 0;
}

void DebugLevelJumper::FlipGameUI() {
    _isUIHidden = !_isUIHidden;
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
    const int number = engine::text::Parse<int>(engine::text::Trim(_jumpInput)).value_or(0);
    if (number <= 0) {
        ShowStatus("⚠ Nhập số level (≥1)!");
        return;
    }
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
    GameEventBus::FireLevelCompleted();
    ShowStatus("Đã ép Thắng!");
}

}  // namespace game
