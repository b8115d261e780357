#pragma once

#include "core/Engine.h"

namespace engine {
class DebugGui;
}  // namespace engine

namespace game {

/// For developers: the frame rate in the top-left corner, as the mean of each half second or so of real time, in a
/// colour by band. There is one; it stays across scenes, and a later copy removes itself.
class FPSDebug : public engine::Component {
public:
    static constexpr Color COLOR_HIGH{0, 1, 0.2F, 1};      ///< Above 60.
    static constexpr Color COLOR_MEDIUM{1, 0.85F, 0, 1};   ///< From 30 to 60.
    static constexpr Color COLOR_LOW{1, 0.15F, 0.15F, 1};  ///< Below 30.
    static constexpr Color COLOR_ZERO{0, 0, 0, 1};         ///< Nothing measured yet.

    int fontSize = 28;            ///< In the debug GUI's pixels, as is `padding`.
    int padding = 10;             ///< From the top-left corner.
    float updateInterval = 0.5F;  ///< The shortest window measured, in seconds.

    void Describe(engine::Fields& fields) override;

    [[nodiscard]] static Color GetColor(float fps);

    /// The last measured rate; 0 before the first window has passed.
    [[nodiscard]] float fps() const { return _fps; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void OnGui(engine::DebugGui& gui);

    float _fps = 0;
    float _timer = 0;
    int _frameCount = 0;
};

}  // namespace game
