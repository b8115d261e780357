/*
 * Places pictures fully transparent and moves objects in a straight line over game time, one step
 * per frame, each routine stopping early if its object is gone.
 */
#include "minigames/common/Sliding.h"

#include "engine/render/SpriteRenderer.h"
#include "minigames/common/Placing.h"

namespace game {

void SlidingPicture::Describe(engine::Fields& fields) {
    MiniGamePicture::Describe(fields);
    fields("targetPosition", targetPosition);
    fields("targetPositionZ", targetPositionZ);
    fields("fadeDelay", fadeDelay);
}

engine::SpriteRenderer& PlaceUnseen(engine::Object& parent, const SlidingPicture& record, const std::string& name) {
    engine::SpriteRenderer& renderer = Place(parent, record, name);
    renderer.color = Color{}.WithAlpha(0);
    return renderer;
}

Routine FadeInAndSlide(Ref<engine::SpriteRenderer> picture, Vec3 from, Vec3 to, float delay, float seconds) {
    if (delay > 0) {
        co_await engine::Seconds(delay);
    }
    for (float elapsed = 0; picture && elapsed < seconds;) {
        elapsed += Time().deltaTime();
        // One fraction drives both alpha and position: 0.5 of 2 seconds gives alpha 0.25 and a
        // quarter of the way. The clamp keeps a long last frame from overshooting.
        const float t = engine::Clamp01(elapsed / seconds);
        picture->color.a = t;
        picture->transform().SetPosition(engine::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
}

Routine MoveLinear(Ref<engine::Transform> moved, Vec3 from, Vec3 to, float seconds, Arrival arrival) {
    for (float elapsed = 0; moved && elapsed < seconds;) {
        elapsed += Time().deltaTime();
        moved->SetPosition(engine::Lerp(from, to, engine::Clamp01(elapsed / seconds)));
        co_await engine::NextFrame();
    }
    // With 0 seconds the loop never runs, so the object moves only if the arrival is Exact.
    if (moved && arrival == Arrival::Exact) {
        moved->SetPosition(to);
    }
}

}  // namespace game
