/*
 * Describes the sliding-block records and checks an authored maze for mistakes that would spoil
 * it. To learn whether a block can leave through a gap, Check runs a MazeWalk, which tries swipes
 * from one resting place to the next. The walk repeats the stepping of LV107Block::SlideRoutine,
 * but against the authored rectangles instead of colliders. A change to how blocks glide has to be
 * made in both places, or the check judges a different game.
 */
#include "minigames/sliding_blocks/LV107Config.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/util/SpriteSize.h"
#include "engine/base/Clock.h"
#include "minigames/common/AuthoringProblems.h"
#include "minigames/sliding_blocks/LV107Block.h"

namespace game {
namespace {

/// A block alone on the floor, gliding as the game moves it, so that an author learns of a gap in the walls.
class MazeWalk {
public:
    // Keeps a reference to the phase, so a walk must not outlive the config it is made from.
    MazeWalk(const LV107Phase2Config& phase, Vec2 blockSize) : _phase(phase), _blockSize(blockSize) {}

    /// Whether some series of swipes takes the block from `start` out through the walls.
    [[nodiscard]] bool CanEscapeFrom(Vec2 start) const {
        // `open` holds resting places still to be tried, `seen` those reached so far. Taking from
        // the back makes the search depth first; the order does not matter, since only
        // reachability is asked.
        std::vector<Vec2> open{start};
        std::set<std::pair<int, int>> seen{Key(start)};
        // The cap bounds the search, and giving up counts as no escape found.
        while (!open.empty() && seen.size() < MaxPlaces) {
            const Vec2 here = open.back();
            open.pop_back();
            for (const Vec2 direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
                const std::optional<Vec2> rest = Slide(here, direction);
                if (!rest) {
                    return true;
                }
                // A place already seen is not tried again, which keeps the walk from going back
                // and forth between two walls forever.
                if (seen.insert(Key(*rest)).second) {
                    open.push_back(*rest);
                }
            }
        }
        return false;
    }

private:
    static constexpr std::size_t MaxPlaces = 4000;
    static constexpr float FarAway = 200;  ///< Units of gliding after which a block counts as gone.

    static std::pair<int, int> Key(Vec2 point) {
        // Rounds to hundredths of a unit, so that float noise does not split one place in two:
        // 1.2301 and 1.2299 both give 123.
        return {static_cast<int>(std::lround(point.x * 100)), static_cast<int>(std::lround(point.y * 100))};
    }

    /// Where the block comes to rest; none when nothing ever stops it.
    [[nodiscard]] std::optional<Vec2> Slide(Vec2 position, Vec2 direction) const {
        const float half = (std::abs(direction.x) > 0.5F ? _blockSize.x : _blockSize.y) / 2;
        const float step = _phase.slideSpeed * engine::Clock::FixedDeltaTime;
        // As in the game, the starting zone is ignored until a step lands outside the zones.
        const LV107ColliderData* ignored = ZoneAt(position);
        // The step has to be above 0, or `travelled` would never reach the limit. A step of 0.16
        // gives up after about 1250 rounds.
        for (float travelled = 0; travelled < FarAway; travelled += step) {
            if (const std::optional<float> hit =
                    WallAhead(position + direction * half, direction, step + LV107Block::Skin)) {
                return position + direction * std::max(*hit - LV107Block::Skin, 0.0F);
            }
            position += direction * step;
            const LV107ColliderData* zone = ZoneAt(position);
            if (zone == nullptr) {
                ignored = nullptr;
            } else if (zone != ignored) {
                // Only the part along the glide counts: a centre 0.06 ahead and 0.3 to the side
                // gives 0.06.
                const float remaining = glm::dot(direction, zone->center - position);
                if (remaining <= _phase.snapThreshold) {
                    return position + direction * std::max(remaining, 0.0F);
                }
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] const LV107ColliderData* ZoneAt(Vec2 point) const {
        // Where zones overlap, the first in the list wins. Slide tells zones apart by the address
        // returned here.
        const auto zone = std::ranges::find_if(_phase.stopZones, [point](const LV107ColliderData& each) {
            return engine::Rect::Around(each.center, each.size).Contains(point);
        });
        return zone == _phase.stopZones.end() ? nullptr : &*zone;
    }

    /// The distance to the nearest wall on the ray, within `length`.
    [[nodiscard]] std::optional<float> WallAhead(Vec2 origin, Vec2 direction, float length) const {
        std::optional<float> nearest;
        for (const LV107ColliderData& wall : _phase.walls) {
            const engine::Rect box = engine::Rect::Around(wall.center, wall.size);
            // Index 0 is x and 1 is y. The ray runs on the `along` axis and must lie within the
            // wall on the `across` axis, edges included.
            const int along = std::abs(direction.x) > 0.5F ? 0 : 1;
            const int across = 1 - along;
            if (origin[across] < box.min[across] || origin[across] > box.max[across]) {
                continue;
            }
            // Distances to the wall's near and far faces. For a wall from x = 3 to 4 and a glide
            // to the right, an origin at 2.9 gives 0.1 and 1.1, and one at 3.5 gives -0.5 and 0.5.
            // From 5 the exit is -1, so the wall lies behind and is skipped.
            const float entry = direction[along] > 0 ? box.min[along] - origin[along] : origin[along] - box.max[along];
            const float exit = direction[along] > 0 ? box.max[along] - origin[along] : origin[along] - box.min[along];
            if (exit < 0) {
                continue;
            }
            // An origin already inside the wall counts as a hit at 0.
            const float distance = std::max(entry, 0.0F);
            if (distance <= length && (!nearest || distance < *nearest)) {
                nearest = distance;
            }
        }
        return nearest;
    }

    const LV107Phase2Config& _phase;
    Vec2 _blockSize;
};

}  // namespace

void LV107Phase1Config::Describe(engine::Fields& fields) {
    fields("background", background);
    fields("backgroundSortOrder", backgroundSortOrder);
    fields("tapZoneCenter", tapZoneCenter);
    fields("tapZoneSize", tapZoneSize);
}

// The spawned collider and the maze check both take their size from here, so that they agree.
Vec2 LV107BlockConfig::Size() const {
    if (!IsUnset(colliderSize)) {
        return colliderSize;
    }
    return blockSprite ? blockSprite->size() : Vec2(1);
}

void LV107BlockConfig::Describe(engine::Fields& fields) {
    fields("blockName", blockName);
    fields("blockSprite", blockSprite);
    fields("spawnPosition", spawnPosition);
    fields("sortOrder", sortOrder);
    fields("colliderSize", colliderSize);
}

void LV107ColliderData::Describe(engine::Fields& fields) {
    fields("label", label);
    fields("center", center);
    fields("size", size);
}

void LV107TargetData::Describe(engine::Fields& fields) {
    fields("targetName", targetName);
    fields("center", center);
    fields("size", size);
}

void LV107Phase2Config::Describe(engine::Fields& fields) {
    fields("background", background);
    fields("backgroundSortOrder", backgroundSortOrder);
    fields("slideSpeed", slideSpeed);
    fields("snapThreshold", snapThreshold);
    fields("blocks", blocks);
    fields("walls", walls);
    fields("stopZones", stopZones);
    fields("targets", targets);
}

void LV107Phase3Config::Describe(engine::Fields& fields) {
    fields("background", background);
    fields("backgroundSortOrder", backgroundSortOrder);
}

void LV107Config::Describe(engine::Fields& fields) {
    fields("phase1", phase1);
    fields("phase2", phase2);
    fields("phase3", phase3);
    fields("fadeDuration", fadeDuration);
}

void LV107Config::Check(AuthoringProblems& problems) const {
    problems.Require(!phase2.blocks.empty(), "the maze has no blocks, so it can never be solved");
    problems.Require(phase2.slideSpeed > 0, "the blocks need a slide speed above 0");
    for (const LV107BlockConfig& block : phase2.blocks) {
        problems.Require(
            std::ranges::any_of(phase2.targets,
                                [&](const LV107TargetData& target) { return target.targetName == block.blockName; }),
            "the block {} has no target", block.blockName);
        // The speed test comes first to guard the walk, whose glide might never end at a speed of
        // 0 or below.
        problems.Require(phase2.slideSpeed <= 0 || !MazeWalk(phase2, block.Size()).CanEscapeFrom(block.spawnPosition),
                         "the block {} can slide out of the maze", block.blockName);
    }
}

}  // namespace game
