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

    /// Stacks them from the screen's bottom edge in the order in which they were shown, and reserves their height.
    void Apply() {
        std::erase_if(shown, [](const Ref<ReservedStrip>& strip) { return !strip; });
        float top = 0;
        for (const Ref<ReservedStrip>& strip : shown) {
            if (auto* rect = strip->object().GetComponent<RectTransform>()) {
                const Rect bounds = rect->ScreenBounds();
                const float height = bounds.size().y;
                if (height > 0 && bounds.min.y != top) {
                    const float unitsPerPixel = rect->rect().size().y / height;
                    rect->SetAnchoredPosition(rect->anchoredPosition() + Vec2(0, (top - bounds.min.y) * unitsPerPixel));
                }
                top += height;
            }
        }
        CurrentWorld().SetReservedBottom(top);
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
