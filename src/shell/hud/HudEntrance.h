#pragma once

#include <array>
#include <vector>

#include "core/Engine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class BottomInGameLayout;

/// How the top bar and the parts of the bottom bar come in when a level starts. `UIManager` owns it.
class HudEntrance {
public:
    void Describe(engine::Fields& fields);

    void HideEntranceAlphasImmediate(const BottomInGameLayout& bar);
    Routine PlayEntranceCoroutine(Ref<BottomInGameLayout> bar);

    /// Whether the entrance that began last has got as far as moving the parts aside.
    [[nodiscard]] bool layoutCached() const { return _layoutCached; }
    void SnapEntranceToFinal(const BottomInGameLayout& bar);
    Routine SnapAfterLayoutCoroutine(Ref<BottomInGameLayout> bar);

private:
    /// A part that slides in from `offset`.
    struct Part {
        Ref<engine::CanvasGroup> group;
        Ref<engine::RectTransform> rect;
        Vec2 offset{0};
    };

    struct RestingPlace {
        Ref<engine::RectTransform> rect;
        Vec2 anchored;
    };

    [[nodiscard]] std::array<Part, 4> SlidingParts(const BottomInGameLayout& bar) const;
    [[nodiscard]] static std::array<Ref<engine::CanvasGroup>, 2> FadingParts(const BottomInGameLayout& bar);

    bool CacheAndApplyOffsets(const BottomInGameLayout& bar);
    void RunSlideIn(const BottomInGameLayout& bar);
    void SetAlphas(const BottomInGameLayout& bar, float alpha) const;
    void PlaceAtOffsets(const BottomInGameLayout& bar, float share);

    /// Read only once, since later the part may be on its way. Being anchored, the place follows a resized window.
    Vec2 RestOf(engine::RectTransform& rect);

    Ref<engine::RectTransform> _topBarRect;
    Ref<engine::CanvasGroup> _topBarCanvasGroup;
    float _alphaRevealDelay = 0.25F;
    float _entranceDelay = 0.15F;
    float _slideInDuration = 0.45F;
    float _fadeInDuration = 0.35F;
    float _slideOffsetTopBar = 120;
    float _slideOffsetBottom = 160;
    float _slideOffsetHint = 100;
    float _slideOffsetSearch = 100;
    Ease _slideEase = Ease::OutCubic;

    std::vector<RestingPlace> _restingPlaces;
    bool _layoutCached = false;
};

}  // namespace game
