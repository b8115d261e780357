#include "minigames/story/Scene2Controller_2.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Scene2Controller_2>("Scene2Controller_2");

constexpr float ZoomScale = 2;
constexpr float ZoomSeconds = 2;

}  // namespace

void Scene2Controller_2::Describe(engine::Fields& fields) {
    fields("skel1", _skeleton);
    fields("animOpen", _animOpen);
    fields("animOpenIdle", _animAfterOpening);
    DescribeTimeline(fields);
}

void Scene2Controller_2::ResetScene() {
    if (_skeleton) {
        engine::Transform& placement = _skeleton->transform();
        tween::Kill(placement);
        placement.SetLocalScale(_authoredScale.value_or(placement.localScale()));
        _authoredScale = placement.localScale();
    }
    Scene2Controller::ResetScene();
}

void Scene2Controller_2::OnLeaving() {
    if (_skeleton) {
        tween::Scale(_skeleton->transform(), ZoomScale, ZoomSeconds).Ease(Ease::Linear);
    }
}

}  // namespace game
