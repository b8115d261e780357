/*
 * Registers the animator as a component under its name, lists its authored fields for loading and
 * copying, and looks up the length of a clip.
 */
#include "engine/animator/Animator.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<Animator>("Animator");

}  // namespace

void Animator::Clip::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("length", length);
}

void Animator::Describe(Fields& fields) {
    fields("clips", clips);
    fields("state", state);
    fields("unscaledTime", unscaledTime);
}

float Animator::LengthOf(std::string_view name) const {
    // The search runs backwards, so of two clips with one name the later one counts.
    const auto found =
        std::find_if(clips.rbegin(), clips.rend(), [name](const Clip& clip) { return clip.name == name; });
    return found != clips.rend() ? found->length : 0;
}

}  // namespace engine
