#pragma once

#include <string>
#include <vector>

#include "minigames/common/Sliding.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The pictures that a game shows once it is finished: placed unseen at the start, then all faded in together, each
/// sliding to its target. The game that holds them runs their routines.
class CompletionPictures {
public:
    void Place(engine::Object& parent, const std::vector<SlidingPicture>& records, const std::string& name);

    /// Starts every picture at once on `host`, and ends when the last in the list has arrived.
    Routine FadeInAll(engine::Component& host, float seconds);

    /// The picture at `index` after its own delay.
    Routine FadeInOne(std::size_t index, float seconds);

private:
    std::vector<SlidingPicture> _records;
    std::vector<Ref<engine::SpriteRenderer>> _completionRenderers;
    std::vector<Vec3> _completionStartPos;
};

}  // namespace game
