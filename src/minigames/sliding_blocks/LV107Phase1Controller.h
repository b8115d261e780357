#pragma once

#include "core/Engine.h"
#include "minigames/sliding_blocks/LV107Config.h"

namespace game {

/// The way in: a picture, and a rectangle in it that a touch must begin in.
class LV107Phase1Controller : public engine::Component {
public:
    Callback OnComplete;

    void Init(const LV107Phase1Config& config, engine::Object& root);

    /// The zone takes its left and bottom edges, not its right and top ones.
    void HandleTap(Vec2 worldPoint);
    void Cleanup() {}

protected:
    void OnUpdate() override;

private:
    LV107Phase1Config _cfg;
    bool _done = false;
};

}  // namespace game
