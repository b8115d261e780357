/*
 * Plays three shots separated by fades through black, then a fourth whose panels are uncovered by
 * fading three mask sprites. PlayScene handles the first shot itself, because the reset has
 * already put it up, and sends the second and third through CutTo. The door's collider and the
 * finger come on after the last mask.
 */
#include "minigames/story/Scene1Controller_2.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Scene1Controller_2>("Scene1Controller_2");

constexpr float MaskFadeSeconds = 0.3F;
// Counted from the start of a mask's fade, not its end: 0.3 seconds of fading leave 0.9 before the
// next mask lifts.
constexpr float MaskHoldSeconds = 1.2F;

}  // namespace

void Scene1Controller_2::Describe(engine::Fields& fields) {
    fields("skel1", _skel1);
    fields("anim1", _anim1);
    fields("skel1Duration", _skel1Duration);
    fields("skel2", _skel2);
    fields("anim2", _anim2);
    fields("skel2Duration", _skel2Duration);
    fields("skel3", _skel3);
    fields("anim3", _anim3);
    fields("skel3Duration", _skel3Duration);
    fields("skel4", _skel4);
    fields("anim4", _anim4);
    fields("mask1SR", mask1SR);
    fields("mask2SR", mask2SR);
    fields("mask3SR", mask3SR);
    fields("doorCollider", _doorCollider);
    DescribeFinger(fields);
    fields("fingerDelay", _fingerDelay);
}

void Scene1Controller_2::ResetScene() {
    ShowShot(_skel1, true);
    ShowShot(_skel2, false);
    ShowShot(_skel3, false);
    ShowShot(_skel4, false);
    FadeImmediate(0);
    HideFinger();
    SetActive(_doorCollider, false);
}

Routine Scene1Controller_2::PlayScene() {
    FadeImmediate(1);
    StartFade(1, 0);
    PlayAnim(_skel1.get(), _anim1, true);
    co_await engine::Seconds(_skel1Duration);
    co_await DoFade(0, 1);
    co_await CutTo(_skel1, _skel2, _anim2, _skel2Duration);
    co_await CutTo(_skel2, _skel3, _anim3, _skel3Duration);

    // The page comes in whole under its masks, which then lift panel by panel.
    SetActive(_skel3, false);
    SetActive(_skel4, true);
    for (const Ref<engine::SpriteRenderer>& mask : {mask1SR, mask2SR, mask3SR}) {
        if (mask) {
            mask->color.a = 1;
            mask->object().SetActive(true);
        }
    }
    PlayAnim(_skel4.get(), _anim4, true);
    // The cover goes in one step instead of a fade. No wait lies between making the masks opaque
    // and this line, so the panels are not seen uncovered.
    FadeImmediate(0);
    co_await ClearMask(mask1SR, MaskHoldSeconds);
    co_await ClearMask(mask2SR, MaskHoldSeconds);
    // The finger's delay takes the place of the last hold: at the default 0.5 it appears 0.2
    // seconds after the mask has cleared.
    co_await ClearMask(mask3SR, _fingerDelay);

    SetActive(_doorCollider, true);
    ShowFingerBlink();
    Log::Info("[Scene1Controller] Sẵn sàng — chờ tap cửa → Level 1");
}

// Expects black on entry and leaves black behind, so calls can follow one another. The parameters
// are taken by value, so the routine keeps its own copies across its waits.
Routine Scene1Controller_2::CutTo(Ref<engine::WorldSkeleton> shown, Ref<engine::WorldSkeleton> next,
                                  std::string animation, float seconds) {
    SetActive(shown, false);
    SetActive(next, true);
    PlayAnim(next.get(), animation, true);
    co_await DoFade(1, 0);
    co_await engine::Seconds(seconds);
    co_await DoFade(0, 1);
}

Routine Scene1Controller_2::ClearMask(Ref<engine::SpriteRenderer> mask, float holdSeconds) {
    if (mask) {
        tween::Fade(*mask, 0, MaskFadeSeconds);
    }
    // A missing mask still takes its hold time, so the later panels keep their timing.
    co_await engine::Seconds(holdSeconds);
}

}  // namespace game
