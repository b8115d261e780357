#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "gameplay/decor/SoleInScene.h"

namespace game {

/// Fades in a list of pictures, one at each notice. Levels do not use it: theirs go through `LevelDisappearCounter`.
class LevelRevealManager : public SoleInScene<LevelRevealManager> {
public:
    struct Entry {
        Ref<engine::SpriteRenderer> renderer;
        float fadeDuration = 0;
    };

    void Setup(std::vector<Entry> entries);
    void NotifyDisappeared();

    /// Hides them all and starts over.
    void ResetAll();

private:
    std::vector<Entry> _entries;
    std::size_t _disappearedCount = 0;
};

}  // namespace game
