/*
 * Keeps the birds of a branch packed towards its first point. Init hands the branch to its points,
 * which work out their own `isFull`; the queries then read that flag in list order. When a bird
 * has left, SortingShow moves the later ones up and holds `isSorting`, which makes IsInteractive
 * false until the last slide ends.
 */
#include "minigames/bird_sorting/Level111_Branch.h"

#include <algorithm>
#include <memory>

#include "minigames/bird_sorting/Level111_Bird.h"
#include "minigames/bird_sorting/Level111_MiniGame.h"
#include "minigames/bird_sorting/Level111_Point.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Level111_Branch>("Level111_Branch");

}  // namespace

void Level111_Branch::Describe(engine::Fields& fields) { fields("points", points); }

void Level111_Branch::OnCreated() {
    // A single null entry drops the whole list in favour of the child points, since the other
    // methods dereference every entry unchecked.
    if (points.empty() || std::ranges::any_of(points, [](const auto& point) { return !point; })) {
        points.clear();
        for (Level111_Point* point : object().GetComponentsInChildren<Level111_Point>(engine::Among::All)) {
            points.emplace_back(point);
        }
    }
}

void Level111_Branch::Init(Level111_MiniGame& game) {
    level111_MiniGame = game;
    for (const Ref<Level111_Point>& point : points) {
        point->Init(*this);
    }
}

bool Level111_Branch::IsFull() const {
    return std::ranges::all_of(points, [](const auto& point) { return point->isFull; });
}

Level111_Point* Level111_Branch::GetAvailablePoint() const {
    const auto free = std::ranges::find_if(points, [](const auto& point) { return !point->isFull; });
    return free != points.end() ? free->get() : nullptr;
}

std::vector<Level111_Bird*> Level111_Branch::GetBirds() const {
    std::vector<Level111_Bird*> birds;
    for (const Ref<Level111_Point>& point : points) {
        if (point->bird) {
            birds.push_back(point->bird.get());
        }
    }
    return birds;
}

bool Level111_Branch::IsNeedSorting() const {
    const auto gap = std::ranges::find_if(points, [](const auto& point) { return !point->isFull; });
    // Full, empty, full gives true; full, full, empty gives false. Without a gap the range is
    // empty, which also gives false.
    return std::any_of(gap, points.end(), [](const auto& point) { return point->isFull; });
}

void Level111_Branch::SortingShow(Callback onDone) {
    isSorting = true;
    auto pending = std::make_shared<int>(0);
    auto done = std::make_shared<Callback>(std::move(onDone));
    const auto settle = [this, pending, done] {
        if (--*pending == 0) {
            isSorting = false;
            Call(*done);
        }
    };
    // The flags change as the loop runs, so a point just emptied is the next gap. From A, empty,
    // B, C, first B moves to the second point, then C to the third, and `pending` ends at 2.
    for (auto gap = points.begin(); gap != points.end(); ++gap) {
        if ((*gap)->isFull) {
            continue;
        }
        const auto donor = std::find_if(gap + 1, points.end(), [](const auto& point) { return point->bird; });
        if (donor == points.end()) {
            break;
        }
        Level111_Point& empty = **gap;
        Level111_Point& full = **donor;
        empty.bird = std::exchange(full.bird, nullptr);
        empty.isFull = true;
        full.isFull = false;
        empty.bird->point = empty;
        // Keeping the world placement avoids a jump: the bird stays where it was seen, and the
        // tween then brings its local x to 0.
        empty.bird->object().SetParent(&empty.object(), engine::Keep::World);
        ++*pending;
        tween::LocalMoveX(empty.bird->transform(), 0, CloseUpSeconds).Ease(Ease::Linear).OnComplete(*this, settle);
    }
    // Nothing moved, so no tween will call `settle`; without this `isSorting` would stay true.
    if (*pending == 0) {
        isSorting = false;
        Call(*done);
    }
}

}  // namespace game
