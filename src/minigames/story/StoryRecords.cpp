/*
 * Binds the members of two story records to named fields. The finger's keys differ from its
 * members: finger goes under tutorialFinger, blinkSpeed under fingerBlinkSpeed, and the scales
 * likewise take a finger prefix.
 */
#include "minigames/story/StoryRecords.h"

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

void FingerHint::Describe(engine::Fields& fields) {
    fields("tutorialFinger", finger);
    fields("fingerBlinkSpeed", blinkSpeed);
    fields("fingerScaleMin", scaleMin);
    fields("fingerScaleMax", scaleMax);
}

}  // namespace game
