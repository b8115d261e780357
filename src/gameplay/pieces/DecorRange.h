#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"

namespace game {

class DecorOverlay;

using DecorOverlays = std::vector<Ref<DecorOverlay>>;

/// Answers the decorations that one piece drives.
using DecorLookup = std::function<DecorOverlays()>;

/// The circle around a piece's target: it tells the piece's decorations when the piece comes in and goes out.
class DecorRange {
public:
    DecorRange() = default;
    DecorRange(Vec2 target, float radius, DecorLookup lookup)
        : _targetSnapPosWorld(target), _decorRadiusWorld(radius), _getDecorOverlays(std::move(lookup)) {}

    [[nodiscard]] Vec2 target() const { return _targetSnapPosWorld; }
    [[nodiscard]] DecorOverlays Overlays() const;

    /// A piece that starts within the range counts at once, without a fade.
    void StartAt(Vec2 position);
    void Update(Vec2 position);

    /// Leaves the decorations as they are.
    void Forget() { _registeredToOverlay = false; }

private:
    [[nodiscard]] bool Contains(Vec2 position) const;
    void Tell(void (DecorOverlay::*news)()) const;

    Vec2 _targetSnapPosWorld{0};
    float _decorRadiusWorld = 0;
    DecorLookup _getDecorOverlays;
    bool _registeredToOverlay = false;
};

}  // namespace game
