/*
 * Measures the frame rate over windows of unscaled time and draws it through the debug GUI.
 * OnCreated() claims the per-world slot before OnEnabled() checks it, so a surplus copy does not
 * draw.
 */
#include "shell/fitting/FPSDebug.h"

#include "engine/debug/DebugGui.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<FPSDebug>("FPSDebug");

constexpr float SmoothRate = 60;
constexpr float LowRate = 30;
constexpr float ShadowOffset = 2;
constexpr float LabelMargin = 4;  // Beyond the measured text, so that no letter is cut off.
constexpr Color ShadowColor{0, 0, 0, 0.6F};

}  // namespace

void FPSDebug::Describe(engine::Fields& fields) {
    fields("fontSize", fontSize);
    fields("padding", padding);
    fields("updateInterval", updateInterval);
}

Color FPSDebug::GetColor(float fps) {
    // Both limits belong to the middle band: 29.9 is low, 30 and 60 are medium, 60.1 is high.
    if (fps <= 0) {
        return COLOR_ZERO;
    }
    if (fps < LowRate) {
        return COLOR_LOW;
    }
    return fps <= SmoothRate ? COLOR_MEDIUM : COLOR_HIGH;
}

void FPSDebug::OnCreated() {
    auto& kept = PerWorld<Ref<FPSDebug>>();
    if (kept) {
        object().Destroy();
        return;
    }
    kept = *this;
    object().KeepAcrossScenes();
}

void FPSDebug::OnEnabled() {
    if (PerWorld<Ref<FPSDebug>>() == Ref<FPSDebug>(this)) {  // Not a copy on its way out.
        Listen(engine::TheDebugGui().OnGui, &FPSDebug::OnGui);
    }
}

void FPSDebug::OnUpdate() {
    ++_frameCount;
    // Unscaled time keeps the reading true while the game is paused or slowed.
    _timer += Time().unscaledDeltaTime();
    if (_timer >= updateInterval) {
        // Divides by the time that really passed, not by the interval: 30 frames in 0.5 s give 60,
        // and 21 frames in 0.7 s give 30.
        _fps = static_cast<float>(_frameCount) / _timer;
        _timer = 0;
        _frameCount = 0;
    }
}

void FPSDebug::OnGui(engine::DebugGui& gui) {
    const engine::GuiStyle style{.fontSize = static_cast<float>(fontSize), .textColor = GetColor(_fps), .bold = true};
    const std::string text = fmt::format("FPS: {:.1f}", _fps);
    const Vec2 size = engine::DebugGui::Measure(text, style) + LabelMargin;
    const auto corner = static_cast<float>(padding);

    engine::GuiStyle shadow = style;
    shadow.textColor = ShadowColor;
    // The shadow is drawn first so that the coloured text lies on top of it.
    gui.Label({corner + ShadowOffset, corner + ShadowOffset, size.x, size.y}, text, shadow);
    gui.Label({corner, corner, size.x, size.y}, text, style);
}

}  // namespace game
