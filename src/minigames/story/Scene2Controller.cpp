/*
 * Supplies the first story's skeleton and an animation that runs once after the opening; the base
 * class runs the timeline and describes the shared fields.
 */
#include "minigames/story/Scene2Controller.h"

#include "engine/assets/Fields.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Scene2Controller>("Scene2Controller");

}  // namespace

void Scene2Controller::Describe(engine::Fields& fields) {
    fields("skel3", _skel3);
    fields("animIdle", _animIdle);
    DescribeTimeline(fields);
}

void Scene2Controller::PlayAfterOpening() { PlayAnim(_skel3.get(), _animIdle, false); }

}  // namespace game
