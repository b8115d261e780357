/*
 * Adds a looping animation and a closing zoom to the base class's timeline. The zoom alters the
 * skeleton's own scale, so the reset puts that back first.
 */
#include "minigames/story/Scene2Controller_2.h"

#include "engine/assets/Fields.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Scene2Controller_2>("Scene2Controller_2");

constexpr float ZoomScale = 2;
constexpr float ZoomSeconds = 2;

}  // namespace

void Scene2Controller_2::Describe(engine::Fields& fields) {
    fields("skel1", _skel1);
    fields("animOpenIdle", _animOpenIdle);
    DescribeTimeline(fields);
}

void Scene2Controller_2::ResetScene() {
    if (_skel1) {
        engine::Transform& placement = _skel1->transform();
        // A zoom still running would go on changing the scale after the reset.
        tween::Kill(placement);
        // The first reset finds nothing stored and keeps the present scale; later ones write the
        // stored scale back.
        placement.SetLocalScale(_authoredScale.value_or(placement.localScale()));
        _authoredScale = placement.localScale();
    }
    DoorOpeningScene::ResetScene();
}

void Scene2Controller_2::PlayAfterOpening() { PlayAnim(_skel1.get(), _animOpenIdle, true); }

void Scene2Controller_2::OnLeaving() {
    if (_skel1) {
        tween::Scale(_skel1->transform(), ZoomScale, ZoomSeconds).Ease(Ease::Linear);
    }
}

}  // namespace game
