/*
 * Turns a piece's position into enter and leave notices for its decorations. A flag remembers the
 * last answer, so Update sends a notice only when the answer changes.
 */
#include "gameplay/pieces/DecorRange.h"

#include "gameplay/decor/DecorOverlay.h"

namespace game {

DecorOverlays DecorRange::Overlays() const { return _getDecorOverlays ? _getDecorOverlays() : DecorOverlays{}; }

void DecorRange::StartAt(Vec2 position) {
    _registeredToOverlay = Contains(position);
    if (_registeredToOverlay) {
        Tell(&DecorOverlay::RegisterImmediate);
    }
}

void DecorRange::Update(Vec2 position) {
    if (const bool inRange = Contains(position); inRange != _registeredToOverlay) {
        _registeredToOverlay = inRange;
        Tell(inRange ? &DecorOverlay::RegisterPieceInRange : &DecorOverlay::UnregisterPieceInRange);
    }
}

bool DecorRange::Contains(Vec2 position) const {
    // A radius of 0 or less turns the range off, even at the target itself; a distance equal to
    // the radius is inside.
    return _decorRadiusWorld > 0 && engine::Distance2D(position, _targetSnapPosWorld) <= _decorRadiusWorld;
}

void DecorRange::Tell(void (DecorOverlay::*news)()) const {
    // The lookup runs again for each notice, so the list is not cached here, and empty references
    // are skipped.
    for (const Ref<DecorOverlay>& overlay : Overlays()) {
        if (overlay) {
            std::invoke(news, *overlay);
        }
    }
}

}  // namespace game
