#pragma once

#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "minigames/sliding_blocks/LV107Config.h"

namespace game {

class LV107Block;

/// The maze: walls, stop zones, targets and the blocks, all under its root. A swipe that begins on a block sends it
/// along the swipe's main axis; one block moves at a time. It completes once every block rests on its own target.
class LV107Phase2Controller : public engine::Component {
public:
    static constexpr std::string_view StopZoneTag = "LV107StopZone";
    static constexpr std::string_view TargetTag = "LV107Target";
    static constexpr std::string_view BlockLayerName = "LV107Block";
    static constexpr std::string_view ObstacleLayerName = "LV107Obstacle";
    static constexpr float SwipeThreshold = 0.3F;  ///< World units.

    Callback OnComplete;

    void Init(const LV107Phase2Config& config, engine::Object& root);
    void Cleanup();

    /// The block whose collider lies at that world point, if any.
    [[nodiscard]] LV107Block* GetBlockAtPoint(Vec2 point) const;
    void TryTriggerSlide(Vec2 endPoint);

    /// The axis that a swipe mostly follows, as a unit vector; ties go sideways.
    static Vec2 SnapToAxis(Vec2 delta);

    static void TrySetTag(engine::Object& object, std::string_view tag);

    // The same finger, read as a touch or as a mouse button. Each frame reads the touch.
    void HandleTouchSwipe();
    void HandleMouseSwipe();

protected:
    void OnUpdate() override;

private:
    void SpawnZone(engine::Object& root, const std::string& name, std::string_view tag, Vec2 center, Vec2 size) const;
    void SpawnBlock(engine::Object& root, const LV107BlockConfig& config);
    void BeginSwipe(Vec2 point);
    void EndSwipe(Vec2 point);
    void OnAnySlideStopped();
    void CheckWinCondition();
    static void OnBlockReachedTarget(LV107Block& /*block*/) {}

    LV107Phase2Config _cfg;
    Ref<engine::Object> _parent;
    std::vector<Ref<LV107Block>> _blocks;
    Ref<LV107Block> _selectedBlock;
    bool _inputLocked = false;
    bool _done = false;
    bool _tracking = false;
    Vec2 _touchStart{0};
};

}  // namespace game
