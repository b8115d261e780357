#include "core/util/conversions/SceneRoutines.h"

#include <array>

#include "core/util/geometry/Curves.h"
#include "engine/ui/UiText.h"

namespace game {

Vec2 SceneRoutines::AngleToDirection(float angle) {
    return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

float SceneRoutines::GetRotationZ(Vec3 from, Vec3 to) { return engine::AngleOf(to - from); }

Vec3 SceneRoutines::RotateTwoObject(const engine::Transform& a, const engine::Transform& b) {
    constexpr Vec3 Forward{0, 0, 1};
    return {0, 180 - curves::AngleBetween(Forward, a.position() - b.position()), 0};
}

void SceneRoutines::Clear(engine::Transform& transform) {
    // Memory is freed only at the end of the frame; until then a child is switched off and out of the way.
    while (!transform.object().children().empty()) {
        engine::Object& child = *transform.object().children().front();
        child.SetActive(false);
        child.SetParent(nullptr);
        child.Destroy();
    }
}

Routine SceneRoutines::IE_TextLoading(Ref<engine::UiText> text, std::string content, float seconds) {
    static constexpr std::array Dots{" . ", " .. ", " ... "};
    for (std::size_t step = 0; text; ++step) {
        text->text = content + Dots[step % Dots.size()];
        co_await engine::Seconds(seconds);
    }
}

}  // namespace game
