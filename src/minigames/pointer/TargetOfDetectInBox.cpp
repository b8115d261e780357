/*
 * Registers the component under its name, together with its Detected method, and describes its one
 * event field.
 */
#include "minigames/pointer/TargetOfDetectInBox.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<TargetOfDetectInBox>("TargetOfDetectInBox")
                            .Method("Detected", &TargetOfDetectInBox::Detected);

}  // namespace

void TargetOfDetectInBox::Describe(engine::Fields& fields) { fields("OnDetected", OnDetected); }

}  // namespace game
