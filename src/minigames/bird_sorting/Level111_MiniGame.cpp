/*
 * Turns taps into picking a bird and sending it to a branch. While a bird is selected, OnInput
 * offers the tap to TrySendSelected first; if that refuses, the topmost bird under the tap decides
 * whether the selection changes, stays or ends. BirdFlyTo updates the points before the flight
 * starts, so the branch left behind can close its gap while the bird is still on its way.
 */
#include "minigames/bird_sorting/Level111_MiniGame.h"

#include "engine/physics/Physics.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/bird_sorting/Level111_Bird.h"
#include "minigames/bird_sorting/Level111_Branch.h"
#include "minigames/bird_sorting/Level111_Point.h"
#include "minigames/common/Grip.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Level111_MiniGame>("Level111_MiniGame");

template <class T>
T* OwnerOf(const engine::Collider* collider) {
    return collider != nullptr ? collider->object().GetComponent<T>() : nullptr;
}

}  // namespace

void Level111_MiniGame::Describe(engine::Fields& fields) {
    BaseMiniGame::Describe(fields);
    fields("branches", branches);
    fields("branchLayer", branchLayer);
    fields("birdLayer", birdLayer);
    fields("birdOutline", birdOutline);
}

void Level111_MiniGame::OnEnabled() { Listen(InputController::Instance().OnInput, &Level111_MiniGame::OnInput); }

void Level111_MiniGame::Init() {
    // The counter is static and outlives a game, so it restarts before the points configure their
    // birds.
    Level111_Bird::allBirdSortingOrder() = Level111_Bird::FirstSortingOrder;
    for (const Ref<Level111_Branch>& branch : branches) {
        branch->Init(*this);
    }
}

void Level111_MiniGame::OnInput(const InputData& input) {
    if (input.Phase != InputPhase::TapDown || !TakesInput()) {
        return;
    }
    const Vec2 point = ScreenToWorld(input.ScreenPosition);
    if (selectedBird && TrySendSelected(point)) {
        return;
    }
    Level111_Bird* top = nullptr;
    engine::ThePhysics().OverlapPointAll(point, birdLayer, _hits);
    for (const engine::Collider* hit : _hits) {
        Level111_Bird* bird = OwnerOf<Level111_Bird>(hit);
        // Overlapping birds compete by sorting order: of hits with 12 and 15, the one with 15 is
        // taken.
        if (bird != nullptr && (top == nullptr || bird->birdSortingOrder > top->birdSortingOrder)) {
            top = bird;
        }
    }
    if (top != nullptr) {
        const Level111_Branch* home = top->point ? top->point->branch.get() : nullptr;
        // A bird in flight or on a busy branch swallows the tap and leaves the selection as it is.
        // A tap on the bird already selected gets past both checks and reaches Deselect.
        if (top->isFlyShowing || (home != nullptr && !home->IsInteractive())) {
            return;
        }
        if (top != selectedBird.get()) {
            Select(*top);
            return;
        }
    }
    Deselect();
}

bool Level111_MiniGame::TrySendSelected(Vec2 point) {
    Level111_Branch* branch = OwnerOf<Level111_Branch>(engine::ThePhysics().OverlapPoint(point, branchLayer));
    if (branch == nullptr || !branch->IsInteractive()) {
        return false;
    }
    // Taken before BirdFlyTo, which overwrites the bird's point.
    const Ref<Level111_Point> from = selectedBird->point;
    Level111_Point* free = branch->GetAvailablePoint();
    // Refusing the bird's own branch or a full one lets OnInput use the same tap to pick a bird
    // there.
    if ((from && from->branch.get() == branch) || free == nullptr) {
        return false;
    }
    OffBirdCopyOutline();
    Level111_Bird& bird = *std::exchange(selectedBird, nullptr);
    BirdFlyTo(bird, *free, nullptr);
    if (from && from->branch) {
        SortingBranch(*from->branch, branch);
    }
    return true;
}

void Level111_MiniGame::Select(Level111_Bird& bird) {
    selectedBird = bird;
    bird.SetStateChoose();
    if (birdOutline) {
        bird.MakeBirdCopyOutline(*birdOutline);
    }
}

void Level111_MiniGame::Deselect() {
    if (selectedBird) {
        OffBirdCopyOutline();
        selectedBird = nullptr;
    }
}

void Level111_MiniGame::OffBirdCopyOutline() {
    if (birdOutline) {
        birdOutline->object().SetActive(false);
    }
}

void Level111_MiniGame::BirdFlyTo(Level111_Bird& bird, Level111_Point& target, Callback onArrived) {
    bird.isFlyShowing = true;
    // The old point is cleared before the target is filled, so the target ends up full even if
    // both are the same point. Filling it at take-off keeps GetAvailablePoint from offering it
    // again during the flight.
    if (const Ref<Level111_Point> old = bird.point) {
        old->bird = nullptr;
        old->isFull = false;
    }
    target.bird = bird;
    target.isFull = true;
    bird.point = target;
    if (target.branch) {
        target.branch->isWaitingFly = true;
    }
    bird.FlyTo(target, std::move(onArrived));
}

void Level111_MiniGame::SortingBranch(Level111_Branch& from, Level111_Branch* /*to*/) {
    if (from.IsNeedSorting()) {
        from.SortingShow(nullptr);
    }
}

}  // namespace game
