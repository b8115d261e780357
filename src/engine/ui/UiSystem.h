#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/System.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Canvas;
class DrawList;
class Graphic;

/// All the canvases of a world: it draws them, finds what is under a point and passes the finger on.
class UiSystem : public System, public Referable {
public:
    UiSystem();

    /// Raised once a frame, after the late updates, for those that arrange rectangles.
    Event<> OnLayout;

    /// The topmost graphic that would stop a touch at this point.
    [[nodiscard]] Graphic* Raycast(Vec2 screenPoint);

    /// Whether such a graphic is under the finger. The answer holds for the frame, so a tap that closes a popup does
    /// not also reach the scene behind it.
    [[nodiscard]] bool IsPointerOverUi();

    /// Whether a cover, or a panel of the developers' GUI, stops a touch at this point.
    [[nodiscard]] bool IsCovered(Vec2 screenPoint);

    /// The alpha at which the graphic is drawn, with that of its groups; 0 when no canvas shows it.
    [[nodiscard]] float EffectiveAlpha(const Graphic& graphic);

    void Draw(DrawList& list);

    void Add(Canvas& canvas);
    void Run(Phase phase) override;

private:
    struct Shown {
        Graphic* graphic;
        UiState state;
        std::size_t place;  ///< In the trees.
    };

    [[nodiscard]] static bool Stops(const Shown& shown, Vec2 screenPoint);

    /// Every graphic that a canvas shows, from back to front. Good until the next call.
    const std::vector<Shown>& Gather();
    void GatherFrom(const Object& object, UiState state);
    void FollowFinger();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Shown> _shown;
    PointerDispatcher _pointer;
    std::int64_t _touchFrame = -1;
    bool _touchIsOverUi = false;  ///< In that frame.
};

inline UiSystem& TheUi() { return PerWorld<UiSystem>(); }

}  // namespace engine
