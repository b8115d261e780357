#pragma once

#include <vector>

#include "engine/scene/LayerMask.h"
#include "minigames/common/BaseMiniGame.h"
#include "minigames/pointer/InputController.h"

namespace engine {
class Collider;
class WorldSkeleton;
}  // namespace engine

namespace game {

class Level111_Bird;
class Level111_Branch;
class Level111_Point;

/// Bird sorting: tap a bird to pick it, then a branch to send it to that branch's first free point. The branch that
/// it left closes up behind it. Nothing is scored; the birds only show what they are once they are sorted.
class Level111_MiniGame : public BaseMiniGame {  // NOLINT(readability-identifier-naming)
public:
    std::vector<Ref<Level111_Branch>> branches;
    engine::LayerMask branchLayer;
    engine::LayerMask birdLayer;
    Ref<engine::WorldSkeleton> birdOutline;  ///< Shown over the selected bird.
    Ref<Level111_Bird> selectedBird;

    void Describe(engine::Fields& fields) override;

    void Init();
    void OnInput(const InputData& input);
    void BirdFlyTo(Level111_Bird& bird, Level111_Point& target, Callback onArrived);

    /// Closes the gap that a bird left on `from`.
    static void SortingBranch(Level111_Branch& from, Level111_Branch* to);
    void OffBirdCopyOutline();

protected:
    void OnEnabled() override;
    void OnFirstFrame() override { Init(); }

private:
    /// Sends the selected bird to the branch at that point, when it may go there.
    bool TrySendSelected(Vec2 point);
    void Select(Level111_Bird& bird);
    void Deselect();

    std::vector<engine::Collider*> _hits;
};

}  // namespace game
