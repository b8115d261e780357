// The screen's shape, which the fitting components and the scroll helpers compare with the portrait phone that the
// game is drawn for.
#pragma once

namespace game::ScreenShape {

/// Width over height of the screen that scenes and canvases are laid out for: 9:16.
constexpr float PortraitAspect = 0.5625F;

/// In pixels.
[[nodiscard]] float Width();
[[nodiscard]] float Height();

/// Width over height, in pixels.
[[nodiscard]] float Aspect();

/// Whether the screen is wider than 9:16.
[[nodiscard]] bool IsWiderThanPortrait();

/// 9:16 over the screen's aspect on a screen wider than 9:16, else 1: the factor that keeps a thing as wide, in
/// relation to the screen's height, as it would be on the portrait phone.
[[nodiscard]] float NarrowingFactor();

/// A canvas scaler's match for this screen: its height (1) on screens wider than 9:16, else its width (0).
[[nodiscard]] float CanvasMatch();

}  // namespace game::ScreenShape
