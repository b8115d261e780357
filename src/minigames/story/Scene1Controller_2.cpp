#include "minigames/story/Scene1Controller_2.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Scene1Controller_2>("Scene1Controller_2");

constexpr float MaskFadeSeconds = 0.3F;
constexpr float MaskHoldSeconds = 1.2F;

}  // namespace

void Scene1Controller_2::Describe(engine::Fields& fields) {
    fields("skel1", _shots[0].skeleton);
    fields("anim1", _shots[0].animation);
    fields("skel1Duration", _shots[0].seconds);
    fields("skel2", _shots[1].skeleton);
    fields("anim2", _shots[1].animation);
    fields("skel2Duration", _shots[1].seconds);
    fields("skel3", _shots[2].skeleton);
    fields("anim3", _shots[2].animation);
    fields("skel3Duration", _shots[2].seconds);
    fields("skel4", _skel4);
    fields("anim4", _anim4);
    fields("mask1SR", _masks[0]);
    fields("mask2SR", _masks[1]);
    fields("mask3SR", _masks[2]);
    fields("doorCollider", _doorCollider);
    _fingerHint.Describe(fields);
    fields("fingerDelay", _fingerDelay);
}

void Scene1Controller_2::ResetScene() {
    ShowShot(_shots[0].skeleton, true);
    ShowShot(_shots[1].skeleton, false);
    ShowShot(_shots[2].skeleton, false);
    ShowShot(_skel4, false);
    FadeImmediate(0);
    HideFinger();
    SetActive(_doorCollider, false);
}

Routine Scene1Controller_2::PlayScene() {
    FadeImmediate(1);
    StartFade(1, 0);
    PlayAnim(_shots[0].skeleton.get(), _shots[0].animation, true, Scene1NotFound);
    co_await engine::Seconds(_shots[0].seconds);
    co_await DoFade(0, 1);
    co_await CutTo(0);
    co_await CutTo(1);

    // The page comes in whole under its masks, which then lift panel by panel.
    SetActive(_shots[2].skeleton, false);
    SetActive(_skel4, true);
    for (const Ref<engine::SpriteRenderer>& mask : _masks) {
        if (mask) {
            mask->color.a = 1;
            mask->object().SetActive(true);
        }
    }
    PlayAnim(_skel4.get(), _anim4, true, Scene1NotFound);
    FadeImmediate(0);
    co_await ClearMask(0, MaskHoldSeconds);
    co_await ClearMask(1, MaskHoldSeconds);
    co_await ClearMask(2, _fingerDelay);

    SetActive(_doorCollider, true);
    ShowFingerBlink();
    Log::Info("[Scene1Controller] Sẵn sàng — chờ tap cửa → Level 1");
}

Routine Scene1Controller_2::CutTo(std::size_t from) {
    const Shot& next = _shots.at(from + 1);
    SetActive(_shots.at(from).skeleton, false);
    SetActive(next.skeleton, true);
    PlayAnim(next.skeleton.get(), next.animation, true, Scene1NotFound);
    co_await DoFade(1, 0);
    co_await engine::Seconds(next.seconds);
    co_await DoFade(0, 1);
}

Routine Scene1Controller_2::ClearMask(std::size_t index, float holdSeconds) {
    if (const Ref<engine::SpriteRenderer>& mask = _masks.at(index)) {
        tween::Fade(*mask, 0, MaskFadeSeconds);
    }
    co_await engine::Seconds(holdSeconds);
}

}  // namespace game
