#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "minigames/bird_sorting/Level111_BirdConfig.h"

namespace engine {
class Playback;
class Renderer;
class WorldSkeleton;
}  // namespace engine

namespace game {

class Level111_Point;

/// A bird of the sorting game: a skeleton on a child object, and a collider on its own object, which perches below
/// its point. Its kind picks the skeleton, its skin index the look.
class Level111_Bird : public engine::Component {  // NOLINT(readability-identifier-naming)
public:
    static constexpr std::string_view IdleAnimationName = "Idle";
    static constexpr std::string_view FlyStartAnimationName = "Fly_Start";
    static constexpr std::string_view FlyAnimationName = "Fly";
    static constexpr std::string_view FlyEndAnimationName = "Fly_End";
    static constexpr int FirstSortingOrder = 10;
    static constexpr int OutlineSkin = 3;

    Level111_BirdColor birdColor = Level111_BirdColor::Red;
    int skinIndex = 0;
    std::vector<Level111_BirdConfig> birdConfigs;  ///< By colour.
    Ref<engine::WorldSkeleton> skeletonAnimation;
    Ref<engine::Renderer> renderer;
    int birdSortingOrder = 0;
    Ref<engine::Playback> currentAnimation;  ///< The idle that runs, if it does.
    std::vector<std::string> skins;          ///< Three looks, then the outline.
    Ref<Level111_Point> point;
    bool isFlyShowing = false;
    int oldSkinIndex = 0;

    /// Drawn above every bird before it; each new game starts again from the first.
    static int& allBirdSortingOrder();

    void Describe(engine::Fields& fields) override;

    void Init(Level111_Point& perch) { point = perch; }
    void SetBirdConfig(int configIndex, int skin);
    void SetSkin(int skin);

    /// Selected: drawn above all the others.
    void SetStateChoose();

    void SetAnimIdle();
    void SetAnimStartFly();
    void SetAnimEndFly();

    void FlyTo(Level111_Point& target, Callback onArrived);

    /// Shows `outline` over this bird, moving in step with it.
    void MakeBirdCopyOutline(engine::WorldSkeleton& outline) const;

protected:
    void OnCreated() override;

private:
    void Arrive(Ref<Level111_Point> target, Callback onArrived);
};

}  // namespace game
