/*
 * Waits for a touch that begins in the tap zone, then calls OnComplete and heeds no more touches.
 */
#include "minigames/sliding_blocks/LV107Phase1Controller.h"

#include "engine/scene/Input.h"
#include "minigames/common/Grip.h"
#include "minigames/common/Placing.h"

namespace game {

void LV107Phase1Controller::Init(const LV107Phase1Config& config, engine::Object& root) {
    _cfg = config;
    if (_cfg.background) {
        PlaceSprite(root, {"Phase1_BG", _cfg.background, root.transform().position(), _cfg.backgroundSortOrder});
    }
}

void LV107Phase1Controller::OnUpdate() {
    const std::optional<engine::Touch>& touch = engine::TheInput().touch();
    if (!_done && touch && touch->phase == engine::TouchPhase::Began) {
        HandleTap(ScreenToWorld(touch->position));
    }
}

void LV107Phase1Controller::HandleTap(Vec2 worldPoint) {
    const Vec2 low = _cfg.tapZoneCenter - _cfg.tapZoneSize / 2.0F;
    const Vec2 high = _cfg.tapZoneCenter + _cfg.tapZoneSize / 2.0F;
    // A size of 2 around 0 runs from -1, which counts, up to 1, which does not. A zone of size 0
    // can never be hit.
    if (worldPoint.x >= low.x && worldPoint.x < high.x && worldPoint.y >= low.y && worldPoint.y < high.y) {
        // Set before the call, so that OnUpdate already passes over touches whatever the listener
        // does.
        _done = true;
        Call(OnComplete);
    }
}

}  // namespace game
