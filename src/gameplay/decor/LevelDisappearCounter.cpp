/*
 * Counts disappearing objects and fades in one reveal sprite for each, in the order of the calls.
 * Initialize resets the count and replaces all the data for a level; each OnObjectFadeInStarted
 * then takes the next turn.
 */
#include "gameplay/decor/LevelDisappearCounter.h"

#include "gameplay/decor/Reveal.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<LevelDisappearCounter>("LevelDisappearCounter");

}  // namespace

void LevelDisappearCounter::Initialize(std::vector<RevealSpriteEntry> entries,
                                       std::vector<Ref<engine::SpriteRenderer>> renderers, int totalDisappearObjects,
                                       Ref<engine::SpriteRenderer> allDisappearedRenderer,
                                       float allDisappearedFadeDuration) {
    _disappearCount = 0;
    _entries = std::move(entries);
    _renderers = std::move(renderers);
    _totalDisappearObjects = totalDisappearObjects;
    _allDisappearedRenderer = allDisappearedRenderer;
    _allDisappearedFadeDuration = allDisappearedFadeDuration;
}

void LevelDisappearCounter::OnObjectFadeInStarted(float fadeDuration) {
    // The turn is the count before this call, so the first object gets index 0 while the count
    // becomes 1.
    const std::size_t turn = _disappearCount++;
    if (turn < _renderers.size()) {
        // A positive override wins; zero, or a missing entry, falls back to the caller's duration.
        const float own = turn < _entries.size() ? _entries[turn].overrideFadeInDuration : 0;
        StartRoutine(FadeInSprite(_renderers[turn], own > 0 ? own : fadeDuration));
    }
    // A total of zero switches the final sprite off. The comparison is safe between the unsigned
    // count and the signed total.
    if (_totalDisappearObjects > 0 && std::cmp_greater_equal(_disappearCount, _totalDisappearObjects)) {
        TriggerAllDisappearedSprite();
    }
}

void LevelDisappearCounter::TriggerAllDisappearedSprite() {
    StartRoutine(FadeInSprite(_allDisappearedRenderer, _allDisappearedFadeDuration));
}

Routine LevelDisappearCounter::FadeInSprite(Ref<engine::SpriteRenderer> sr, float duration) {
    co_await Reveal(sr, duration).Ease(Ease::InOutSine);
}

}  // namespace game
