#include "engine/ui/ReservedStrip.h"

#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const auto registered = ComponentType<ReservedStrip>("ReservedStrip");

struct Strips {
    std::vector<Ref<ReservedStrip>> shown;

    /// The tallest of them, measured from the screen's bottom edge.
    void Apply() {
        std::erase_if(shown, [](const Ref<ReservedStrip>& strip) { return !strip; });
        float reserved = 0;
        for (const Ref<ReservedStrip>& strip : shown) {
            if (const auto* rect = strip->object().GetComponent<RectTransform>()) {
                reserved = std::max(reserved, rect->ScreenBounds().max.y);
            }
        }
        CurrentWorld().SetReservedBottom(reserved);
    }
};

}  // namespace

void ReservedStrip::OnEnabled() {
    PerWorld<Strips>().shown.emplace_back(this);
    PerWorld<Strips>().Apply();
}

// The strip may be laid out, or moved, after it was switched on.
void ReservedStrip::OnLateUpdate() { PerWorld<Strips>().Apply(); }

void ReservedStrip::OnDisabled() {
    Strips& strips = PerWorld<Strips>();
    std::erase(strips.shown, Ref(this));
    strips.Apply();
}

}  // namespace engine
