/*
 * Binds each field of a timed cue to a key spelled like the member, with the defaults coming from
 * the struct.
 */
#include "minigames/story/TimedSoundEvent.h"

#include "engine/assets/Fields.h"

namespace game {

void TimedSoundEvent::Describe(engine::Fields& fields) {
    fields("label", label);
    fields("clip", clip);
    fields("delayFromAnimStart", delayFromAnimStart);
    fields("volume", volume);
    fields("repeat", repeat);
    fields("repeatCount", repeatCount);
    fields("repeatInterval", repeatInterval);
}

}  // namespace game
