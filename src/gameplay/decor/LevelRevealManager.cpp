/*
 * Fades in one listed picture per notice, in list order: a counter picks the entry, and a reset
 * hides the pictures and starts again from the first.
 */
#include "gameplay/decor/LevelRevealManager.h"

#include "gameplay/decor/Reveal.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<LevelRevealManager>("LevelRevealManager");

}  // namespace

void LevelRevealManager::Setup(std::vector<Entry> entries) {
    _entries = std::move(entries);
    _disappearedCount = 0;
}

void LevelRevealManager::NotifyDisappeared() {
    // The counter runs on past the end, so surplus notices do nothing: with two entries, the third
    // gets turn 2.
    if (const std::size_t turn = _disappearedCount++; turn < _entries.size()) {
        Reveal(_entries[turn].renderer, _entries[turn].fadeDuration).Ease(Ease::OutQuad);
    }
}

void LevelRevealManager::ResetAll() {
    _disappearedCount = 0;
    for (const Entry& entry : _entries) {
        if (entry.renderer) {
            // A fade still running would raise the alpha again after it is set to 0.
            tween::Kill(*entry.renderer);
            entry.renderer->color.a = 0;
            entry.renderer->object().SetActive(false);
        }
    }
}

}  // namespace game
