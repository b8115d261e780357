#pragma once

#include <functional>
#include <optional>

#include "core/Engine.h"

namespace engine {
class BoxCollider;
}

namespace game {

struct LV107BlockConfig;

/// A crate on the cellar floor. A swipe sends it gliding, one fixed step at a time, until a wall or another block is
/// just ahead or it reaches the middle of a stop zone. The object carries its box collider before this is added.
class LV107Block : public engine::Component {
public:
    static constexpr std::string_view StopZoneTag = "LV107StopZone";
    static constexpr std::string_view TargetZoneTag = "LV107Target";
    static constexpr float Skin = 0.02F;  ///< The gap that a block keeps to what stops it.

    Callback OnSlideStopped;
    std::function<void(LV107Block&)> OnReachedTarget;

    void Init(const LV107BlockConfig& config, float slideSpeed, float snapThreshold);

    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    [[nodiscard]] bool IsOnTarget() const { return _isOnTarget; }

    /// Along a unit axis. Nothing while it is already moving.
    void TrySlide(Vec2 direction);
    void CheckIfOnTarget();
    void Cleanup();

protected:
    void OnCreated() override;

private:
    Routine SlideRoutine(Vec2 direction);

    /// How far ahead along `direction` the nearest other solid collider lies, within `length`.
    [[nodiscard]] std::optional<float> ObstacleAhead(Vec2 origin, Vec2 direction, float length) const;
    void Stop();

    float _slideSpeed = 8;
    float _snapThreshold = 0.1F;
    Ref<engine::BoxCollider> _col;
    engine::RoutineHandle _slideRoutine;
    bool _isMoving = false;
    bool _isOnTarget = false;
};

}  // namespace game
