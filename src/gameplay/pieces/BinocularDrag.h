#pragma once

#include <optional>

#include "core/Engine.h"

namespace game {

struct BinocularDragData;
struct MovableObjectData;

/// The motion of a large picture that is panned behind a fixed lens: it follows the finger, glides on after release
/// and stops at the picture's edges. Its piece owns it, and the piece's record outlives it.
class BinocularDrag {
public:
    explicit BinocularDrag(const MovableObjectData& record);

    [[nodiscard]] bool IsInLens(Vec3 worldPos) const;

    void Begin(Vec2 finger);
    void Drag(engine::Transform& picture, Vec2 finger);

    /// One frame after release.
    void Glide(engine::Transform& picture);
    void Stop() { _binoVelocity = Vec2(0); }

    /// Holds a position within the limits, and stops the motion along an axis on which it had to.
    Vec3 ApplyBinoClamp(Vec3 pos);

private:
    const BinocularDragData* _settings;
    std::optional<engine::Rect> _limits;
    Vec2 _binoVelocity{0};  ///< World units a frame.
    Vec2 _prevTouchPos{0};
};

}  // namespace game
