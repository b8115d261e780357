/*
 * Places a set of pictures and later fades them in together, each sliding from its start to its
 * target position. Place must come first: it fills the lists of records, renderers and start
 * positions, which FadeInOne reads by a shared index.
 */
#include "minigames/common/CompletionPictures.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void CompletionPictures::Place(engine::Object& parent, const std::vector<SlidingPicture>& records,
                               const std::string& name) {
    _records = records;
    for (const SlidingPicture& record : _records) {
        _completionRenderers.emplace_back(&PlaceUnseen(parent, record, name));
        _completionStartPos.push_back(record.WorldPosition());
    }
}

Routine CompletionPictures::FadeInAll(engine::Component& host, float seconds) {
    std::vector<engine::RoutineHandle> running;
    for (std::size_t i = 0; i < _completionRenderers.size(); ++i) {
        running.push_back(host.StartRoutine(FadeInOne(i, seconds)));
    }
    // All the fades are already running, so awaiting them in turn takes as long as the slowest,
    // not the sum. With no pictures it ends at once.
    for (const engine::RoutineHandle& each : running) {
        co_await each;
    }
}

Routine CompletionPictures::FadeInOne(std::size_t index, float seconds) {
    return FadeInAndSlide(_completionRenderers[index], _completionStartPos[index], _records[index].TargetPosition(),
                          _records[index].fadeDelay, seconds);
}

}  // namespace game
