/*
 * Dresses a bird from one of its configs, plays its animations, and flies it to a point, whose
 * child it becomes on landing. All birds of a world draw their sorting orders from one shared
 * counter, which is how a chosen bird comes to stand in front. The running idle animation is
 * remembered, because the outline copies its time, and it is forgotten while the bird flies.
 * Missing skeletons and renderers are tolerated: the steps that need them are skipped.
 */
#include "minigames/bird_sorting/Level111_Bird.h"

#include <algorithm>

#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/bird_sorting/Level111_Branch.h"
#include "minigames/bird_sorting/Level111_Point.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Level111_Bird>("Level111_Bird");

constexpr float FlySeconds = 1;
// The looks that a bird can be given run from 0 to this.
constexpr int LastLook = 2;

struct SortingCounter {
    int next = Level111_Bird::FirstSortingOrder;
};

}  // namespace

int& Level111_Bird::allBirdSortingOrder() { return PerWorld<SortingCounter>().next; }

void Level111_Bird::Describe(engine::Fields& fields) {
    fields("birdColor", birdColor);
    fields("skinIndex", skinIndex);
    fields("birdConfigs", birdConfigs);
    fields("skeletonAnimation", skeletonAnimation);
    fields("renderer", renderer);
    fields("skins", skins);
    fields("point", point);
}

void Level111_Bird::OnCreated() {
    // References wired in the data win; the search fills only those left empty.
    if (!skeletonAnimation) {
        skeletonAnimation = object().GetComponentInChildren<engine::WorldSkeleton>(engine::Among::All);
    }
    if (!renderer) {
        renderer = object().GetComponentInChildren<engine::Renderer>(engine::Among::All);
    }
}

void Level111_Bird::SetBirdConfig(int configIndex, int skin) {
    // A bad config index leaves the bird as it was, whereas a bad skin is brought into range: 5
    // becomes 2 and -1 becomes 0.
    if (configIndex < 0 || configIndex >= static_cast<int>(birdConfigs.size())) {
        Log::Error("Invalid bird config index: {}", configIndex);
        return;
    }
    if (skin < 0 || skin > LastLook) {
        skin = std::clamp(skin, 0, LastLook);
        Log::Warning("Skin index out of range. Clamped to {}", skin);
    }
    object().name = fmt::format("Bird_{}_{}", configIndex, skin);
    const Level111_BirdConfig& config = birdConfigs[static_cast<std::size_t>(configIndex)];
    if (skeletonAnimation) {
        // The data goes in before the skin and the animation, which are both looked up by name in
        // it.
        skeletonAnimation->SetData(config.skeletonDataAsset);
    }
    SetSkin(skin);
    birdSortingOrder = allBirdSortingOrder()++;
    if (renderer) {
        renderer->sortingOrder = birdSortingOrder;
    }
    if (skeletonAnimation) {
        // The flip goes on the skeleton's transform because Arrive sets the bird's own scale back
        // to 1. On a child object the flip outlasts that.
        skeletonAnimation->transform().SetLocalScale(Vec3(config.isNeedFlipFace ? -1 : 1, 1, 1));
    }
    SetAnimIdle();
}

void Level111_Bird::SetSkin(int skin) {
    // The index is kept even when the list has no such skin; the picture then stays as it is.
    skinIndex = skin;
    if (skeletonAnimation && skin >= 0 && static_cast<std::size_t>(skin) < skins.size()) {
        skeletonAnimation->SetSkin(skins[static_cast<std::size_t>(skin)]);
    }
}

void Level111_Bird::SetStateChoose() {
    // Raised first and then taken, so the result lies above every order handed out here before:
    // with the counter at 11, the chosen bird gets 12 and the counter stays at 12.
    birdSortingOrder = ++allBirdSortingOrder();
    if (renderer) {
        renderer->sortingOrder = birdSortingOrder;
    }
}

void Level111_Bird::SetAnimIdle() {
    if (skeletonAnimation) {
        currentAnimation = skeletonAnimation->Play(IdleAnimationName, true);
    }
}

void Level111_Bird::SetAnimStartFly() {
    // Without a current idle, MakeBirdCopyOutline does nothing, so a bird that is taking off or
    // flying gets no outline.
    currentAnimation = nullptr;
    if (skeletonAnimation) {
        skeletonAnimation->Play(FlyStartAnimationName);
        skeletonAnimation->Queue(FlyAnimationName, true);
    }
}

void Level111_Bird::SetAnimEndFly() {
    if (skeletonAnimation) {
        skeletonAnimation->Play(FlyEndAnimationName);
        currentAnimation = skeletonAnimation->Queue(IdleAnimationName, true);
    }
}

void Level111_Bird::FlyTo(Level111_Point& target, Callback onArrived) {
    SetAnimStartFly();
    // The position is read once, so a point that moves during the flight is not followed. The
    // point itself is held as a Ref, because it may be gone a second later, and Arrive tests for
    // that.
    tween::Move(transform(), target.transform().position(), FlySeconds)
        .OnComplete(*this, [this, destination = Ref(&target), onArrived = std::move(onArrived)] {
            Arrive(destination, onArrived);
        });
}

void Level111_Bird::Arrive(Ref<Level111_Point> target, Callback onArrived) {
    if (target) {
        object().SetParent(&target->object(), engine::Keep::World);
    }
    // Keeping the world place adjusts the local scale to the new parent: under a point scaled to
    // 0.5, a bird of world size 1 would get 2. Setting it to 1 after the change of parent gives
    // the bird the scale of its point.
    transform().SetLocalScale(Vec3(1));
    SetAnimEndFly();
    if (target && target->branch) {
        target->branch->isWaitingFly = false;
    }
    // Both flags are cleared before the callback, so that it finds the bird landed and the branch
    // free. FlyTo sets neither of them; that is up to its caller.
    isFlyShowing = false;
    Call(onArrived);
}

void Level111_Bird::MakeBirdCopyOutline(engine::WorldSkeleton& outline) const {
    // The skin list must reach as far as the outline's entry, and the bird must have an idle to
    // keep time with; otherwise the outline is left untouched.
    if (!currentAnimation || !skeletonAnimation || skins.size() <= OutlineSkin) {
        return;
    }
    outline.object().SetActive(true);
    outline.SetData(skeletonAnimation->data());
    outline.SetSkin(skins[OutlineSkin]);
    outline.transform().SetPosition(skeletonAnimation->transform().position());
    // The world scale carries the flip and the scale of all parents. It is set as a local scale,
    // so the sizes agree when the outline's own parents are unscaled.
    outline.transform().SetLocalScale(skeletonAnimation->transform().worldScale());
    outline.sortingOrder = (renderer ? renderer->sortingOrder : birdSortingOrder) + 1;
    if (const Ref<engine::Playback> idle = outline.Play(IdleAnimationName, true)) {
        // Both play the same looping idle, so starting at the same time keeps the outline in step
        // with the bird.
        idle->time = currentAnimation->time;
    }
}

}  // namespace game
