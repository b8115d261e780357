/*
 * Each frame the component's own position is tested against the configured zones. Time spent
 * inside a zone adds up in that zone's `holdTimer`; when it reaches the hold duration, the zone is
 * marked as triggered and its decorations fade in, some followed by a second decoration. Leaving
 * clears the timer and, if the settings ask for it, fades the zone out and arms it again.
 * `Initialize` has to run first, as it brings the lists into the shape the other methods index by.
 */
#include "gameplay/decor/MultiDecorZoneHandler.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<MultiDecorZoneHandler>("MultiDecorZoneHandler");

void Rearm(MultiDecorTriggerZone& zone) {
    zone.isTriggered = false;
    zone.isInZone = false;
    zone.holdTimer = 0;
}

void FadeIn(const SpawnResult& decor, float seconds, Callback onComplete = {}) {
    if (decor.isValid()) {
        decor.SetActive(true);
        decor.SetAlpha(0);
        decor.DOFadeAlpha(1, seconds, std::move(onComplete));
    }
}

void FadeOut(const std::vector<SpawnResult>& decors, float seconds) {
    for (const SpawnResult& decor : decors) {
        decor.DOFadeAlpha(0, seconds, [decor] { decor.SetActive(false); });
    }
}

}  // namespace

void MultiDecorZoneHandler::Initialize(MultiDecorOnHoldData cfg, PerZone zoneDecors, PerZone zoneAfterFadeSkeletons) {
    _cfg = std::move(cfg);
    _zoneDecors = std::move(zoneDecors);
    _zoneAfterFadeSkeletons = std::move(zoneAfterFadeSkeletons);
    // Both lists get one row per zone and one place per decoration, whatever was passed in.
    // `TriggerZone` can therefore index them without checks; an added place holds an empty result,
    // which `FadeIn` skips.
    _zoneDecors.resize(_cfg.zones.size());
    _zoneAfterFadeSkeletons.resize(_cfg.zones.size());
    for (std::size_t i = 0; i < _cfg.zones.size(); ++i) {
        Rearm(_cfg.zones[i]);
        _zoneDecors[i].resize(_cfg.zones[i].decors.size());
        _zoneAfterFadeSkeletons[i].resize(_cfg.zones[i].decors.size());
    }
}

void MultiDecorZoneHandler::OnUpdate() {
    if (!_cfg.enabled) {
        return;
    }
    const Vec2 position(transform().position());
    for (std::size_t i = 0; i < _cfg.zones.size(); ++i) {
        TickZone(_cfg.zones[i], i, position);
    }
}

void MultiDecorZoneHandler::TickZone(MultiDecorTriggerZone& zone, std::size_t zoneIndex, Vec2 currentPos) {
    zone.isInZone = engine::Distance2D(currentPos, zone.triggerCenter) <= zone.triggerRadius;
    if (zone.isInZone && !zone.isTriggered) {
        // The hold must be unbroken: with a duration of 1 s, two stays of 0.6 s do not trigger,
        // since leaving sets the timer back to 0.
        zone.holdTimer += Time().deltaTime();
        if (engine::HasReached(zone.holdTimer, zone.holdDuration)) {
            TriggerZone(zone, zoneIndex);
        }
    } else if (!zone.isInZone) {
        zone.holdTimer = 0;
        // Without `fadeOutOnExit` a triggered zone stays triggered, so it does not play again
        // until the next `Initialize`.
        if (zone.isTriggered && _cfg.fadeOutOnExit) {
            Rearm(zone);
            FadeOutZone(zoneIndex);
        }
    }
}

void MultiDecorZoneHandler::TriggerZone(MultiDecorTriggerZone& zone, std::size_t zoneIndex) {
    zone.isTriggered = true;
    for (std::size_t i = 0; i < zone.decors.size(); ++i) {
        const MultiDecorEntry& entry = zone.decors[i];
        // Captured by value along with its duration, because the callback runs after this method
        // has returned. If the first decoration is empty, its fade never starts and the second
        // does not appear either.
        const SpawnResult next = entry.spawnSkeletonAfterFade ? _zoneAfterFadeSkeletons[zoneIndex][i] : SpawnResult{};
        FadeIn(_zoneDecors[zoneIndex][i], zone.fadeInDuration,
               [next, seconds = entry.afterFadeFadeInDuration] { FadeIn(next, seconds); });
    }
}

void MultiDecorZoneHandler::FadeOutZone(std::size_t zoneIndex) {
    FadeOut(_zoneDecors[zoneIndex], _cfg.fadeOutDuration);
    FadeOut(_zoneAfterFadeSkeletons[zoneIndex], _cfg.fadeOutDuration);
}

}  // namespace game
