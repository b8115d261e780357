/*
 * Brings the HUD's bars in by sliding four parts and fading two more. `PlayEntranceCoroutine`
 * waits for the layout, moves the parts aside, pauses and then starts the tweens; the two snap
 * methods put everything in its final state instead. `HideEntranceAlphasImmediate` keeps the parts
 * invisible in the meantime if it is called before. All movement is measured from the resting
 * places that `RestOf` remembers, so these must first be read while the parts are at rest.
 */
#include "shell/hud/HudEntrance.h"

#include "engine/ui/UiTweens.h"
#include "shell/hud/BottomInGameLayout.h"

namespace game {
namespace {

void SetAlpha(const Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) {
        // A fade still running would overwrite the alpha set here.
        tween::Kill(*group);
        group->alpha = alpha;
    }
}

/// Lets the layout of a new level settle.
Routine AfterLayout() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
}

}  // namespace

void HudEntrance::Describe(engine::Fields& fields) {
    fields("topBarRect", _topBarRect);
    fields("topBarCanvasGroup", _topBarCanvasGroup);
    fields("alphaRevealDelay", _alphaRevealDelay);
    fields("entranceDelay", _entranceDelay);
    fields("slideInDuration", _slideInDuration);
    fields("fadeInDuration", _fadeInDuration);
    fields("slideOffsetTopBar", _slideOffsetTopBar);
    fields("slideOffsetBottom", _slideOffsetBottom);
    fields("slideOffsetHint", _slideOffsetHint);
    fields("slideOffsetSearch", _slideOffsetSearch);
    fields("slideEase", _slideEase);
}

void HudEntrance::HideEntranceAlphasImmediate(const BottomInGameLayout& bar) { SetAlphas(bar, 0); }

Routine HudEntrance::PlayEntranceCoroutine(Ref<BottomInGameLayout> bar) {
    // Cleared before the wait, so that `layoutCached` doesn't answer for an earlier entrance.
    _layoutCached = false;
    co_await AfterLayout();
    CacheAndApplyOffsets(*bar);
    if (_alphaRevealDelay > 0) {
        co_await engine::Seconds(_alphaRevealDelay);
    }
    RunSlideIn(*bar);
}

void HudEntrance::SnapEntranceToFinal(const BottomInGameLayout& bar) {
    PlaceAtOffsets(bar, 0);
    SetAlphas(bar, 1);
}

Routine HudEntrance::SnapAfterLayoutCoroutine(Ref<BottomInGameLayout> bar) {
    co_await AfterLayout();
    // Records the resting places from the settled layout and sets `_layoutCached`, before the
    // parts go straight back to rest.
    CacheAndApplyOffsets(*bar);
    SnapEntranceToFinal(*bar);
}

// Each offset points from the resting place to the start of the slide. With the defaults, the top
// bar starts at +120 in y, the code area at -160 in y, the hint button at +100 in x and the search
// button at -100 in x.
std::array<HudEntrance::Part, 4> HudEntrance::SlidingParts(const BottomInGameLayout& bar) const {
    return {{{_topBarCanvasGroup, _topBarRect, {0, _slideOffsetTopBar}},
             {bar.codeDisplayAreaCG, bar.codeDisplayAreaRect, {0, -_slideOffsetBottom}},
             {bar.hintButtonCG, bar.hintButtonRect, {_slideOffsetHint, 0}},
             {bar.searchButtonCG, bar.searchButtonRect, {-_slideOffsetSearch, 0}}}};
}

std::array<Ref<engine::CanvasGroup>, 2> HudEntrance::FadingParts(const BottomInGameLayout& bar) {
    return {bar.codeDisplayContentCG, bar.checkButtonCG};
}

bool HudEntrance::CacheAndApplyOffsets(const BottomInGameLayout& bar) {
    if (!_topBarRect && !bar.codeDisplayAreaRect && !bar.hintButtonRect) {
        return false;
    }
    PlaceAtOffsets(bar, 1);
    _layoutCached = true;
    return true;
}

void HudEntrance::RunSlideIn(const BottomInGameLayout& bar) {
    for (const Part& part : SlidingParts(bar)) {
        SetAlpha(part.group, 1);
        if (part.rect) {
            tween::Kill(*part.rect);
            tween::AnchorMove(*part.rect, RestOf(*part.rect), _slideInDuration).Ease(_slideEase).Delay(_entranceDelay);
        }
    }
    for (const Ref<engine::CanvasGroup>& group : FadingParts(bar)) {
        SetAlpha(group, 0);
        if (group) {
            // The fade begins halfway through the slide: by default at 0.15 + 0.45 / 2 = 0.375
            // seconds, ending at 0.725, while the slide ends at 0.6.
            tween::Fade(*group, 1, _fadeInDuration).Ease(Ease::InOutSine).Delay(_entranceDelay + _slideInDuration / 2);
        }
    }
}

void HudEntrance::SetAlphas(const BottomInGameLayout& bar, float alpha) const {
    for (const Part& part : SlidingParts(bar)) {
        SetAlpha(part.group, alpha);
    }
    for (const Ref<engine::CanvasGroup>& group : FadingParts(bar)) {
        SetAlpha(group, alpha);
    }
}

// A `share` of 1 puts the parts at their full offset, 0 at rest. Running moves are killed first,
// as they would pull the parts away again.
void HudEntrance::PlaceAtOffsets(const BottomInGameLayout& bar, float share) {
    for (const Part& part : SlidingParts(bar)) {
        if (part.rect) {
            tween::Kill(*part.rect);
            part.rect->SetAnchoredPosition(RestOf(*part.rect) + part.offset * share);
        }
    }
}

Vec2 HudEntrance::RestOf(engine::RectTransform& rect) {
    for (const RestingPlace& known : _restingPlaces) {
        if (known.rect.get() == &rect) {
            return known.anchored;
        }
    }
    // First sight of this part: where it is now counts as its rest from here on.
    _restingPlaces.push_back({rect, rect.anchoredPosition()});
    return rect.anchoredPosition();
}

}  // namespace game
