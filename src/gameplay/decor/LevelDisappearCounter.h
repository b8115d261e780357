#pragma once

#include <vector>

#include "core/data/SceneryData.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/decor/SoleInScene.h"

namespace game {

/// Counts the pieces that have disappeared: the n-th, whichever it is, brings out the level's n-th reveal sprite, and
/// the last also the sprite for when all are gone. The level builder sets it up for each level.
class LevelDisappearCounter : public SoleInScene<LevelDisappearCounter> {
public:
    /// `renderers` has a place for each entry, empty for one without a sprite.
    void Initialize(std::vector<RevealSpriteEntry> entries, std::vector<Ref<engine::SpriteRenderer>> renderers,
                    int totalDisappearObjects, Ref<engine::SpriteRenderer> allDisappearedRenderer,
                    float allDisappearedFadeDuration);

    void OnObjectFadeInStarted(float fadeDuration);

private:
    void TriggerAllDisappearedSprite();
    static Routine FadeInSprite(Ref<engine::SpriteRenderer> sr, float duration);

    std::size_t _disappearCount = 0;
    int _totalDisappearObjects = 0;
    std::vector<Ref<engine::SpriteRenderer>> _renderers;
    std::vector<RevealSpriteEntry> _entries;
    Ref<engine::SpriteRenderer> _allDisappearedRenderer;
    float _allDisappearedFadeDuration = 0;
};

}  // namespace game
