/*
 * Fills a template's parts with a creative, lays them out, and turns button calls into the
 * callbacks of whoever opened the view. Most parts may be absent from a template, so they are
 * tested before use. Arrange stores the layout that ClickPart consults later. The view outlives
 * scene changes, so it checks its owner on each update and removes itself once that has ended.
 */
#include "platform/ads/house/HouseAdView.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

using engine::Ref;
using engine::Vec2;

const auto registered = engine::ComponentType<HouseAdView>("HouseAdView")
                            .Method("Click", &HouseAdView::Click)
                            .Method("ClickPart", &HouseAdView::ClickPart)
                            .Method("Expand", &HouseAdView::Expand)
                            .Method("Minimize", &HouseAdView::Minimize)
                            .Method("Close", &HouseAdView::Close);

void Write(const Ref<engine::UiText>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

void Paint(const Ref<engine::UiImage>& image, const engine::SpriteRef& sprite) {
    if (image) {
        image->sprite = sprite;
    }
}

}  // namespace

void Creative::Describe(engine::Fields& fields) {
    fields.Required("headline", headline);
    fields.Required("tagline", tagline);
    fields.Required("action", action);
    fields.Required("picture", picture);
    fields.Required("icon", icon);
}

void HouseAdView::Describe(engine::Fields& fields) {
    fields("card", _card);
    fields("picture", _picture);
    fields("icon", _icon);
    fields("headline", _headline);
    fields("tagline", _tagline);
    fields("action", _action);
    fields("actionLabel", _actionLabel);
    fields("actionTravel", _actionTravel);
    fields("close", _close);
    fields("expanded", _expanded);
    fields("expand", _expand);
    fields("countdown", _countdown);
    fields("countdownBar", _countdownBar);
}

void HouseAdView::OnCreated() { object().KeepAcrossScenes(); }

void HouseAdView::OnUpdate() {
    // The owner starts as the view's own lifetime, so a view that was never given to another owner
    // is not taken down here.
    if (!_owner) {
        Remove();
    }
}

void HouseAdView::Present(const Creative& creative) {
    Paint(_picture, creative.picture);
    Paint(_icon, creative.icon);
    Write(_headline, creative.headline);
    Write(_tagline, creative.tagline);
    Write(_actionLabel, creative.action);
}

void HouseAdView::Arrange(const AdLayout& layout) {
    _layout = layout;
    if (_card && layout.place) {
        Place(*layout.place);
    }
    if (_action) {
        // The shift is relative to where the template puts the button: with travel 100 and side
        // -1, x goes from 20 to -80. Another Arrange would shift it again.
        _action->SetAnchoredPosition(_action->anchoredPosition() + Vec2(layout.actionSide * _actionTravel, 0));
    }
    if (_close) {
        _close->transform().SetLocalScale(engine::Vec3(Vec2(layout.closeScale), 1));
    }
}

// Needs a card, which Arrange has tested for.
void HouseAdView::Place(const DpRect& place) {
    // Pixels become dp: 1080 pixels at 480 dpi are 360 dp, so a place 180 dp wide takes half the
    // width.
    const Vec2 screenInDp = engine::CurrentWorld().screenSize() * DpRect::DpPerInch / Device::Current().dpi();
    const Vec2 topLeft = Vec2(place.x, place.y) / screenInDp;
    const Vec2 bottomRight = topLeft + Vec2(place.width, place.height) / screenInDp;
    // The place counts y from the top but anchors count from the bottom, hence the subtraction
    // from 1 and the swap of top and bottom. The zero size and position below leave the anchors
    // alone to decide the rectangle.
    _card->SetAnchors({topLeft.x, 1 - bottomRight.y}, {bottomRight.x, 1 - topLeft.y});
    _card->SetSizeDelta(Vec2(0));
    _card->SetAnchoredPosition(Vec2(0));
}

// A frame takes off at most MaxDeltaTime, so a long stall cannot use up the wait in one step. With
// 4.2 of 5 seconds left, the label says 5 and the bar stands at 0.16. Zero seconds skip the loop,
// and with it the division.
engine::Routine HouseAdView::CountDown(float seconds) {
    for (float left = seconds; left > 0;
         left -= std::min(engine::Time().unscaledDeltaTime(), engine::Clock::MaxDeltaTime)) {
        Write(_countdown, fmt::format("Reward in {}", std::ceil(left)));
        if (_countdownBar) {
            _countdownBar->fillAmount = 1 - left / seconds;
        }
        co_await engine::NextFrame();
    }
    Write(_countdown, "Reward earned!");
    if (_countdownBar) {
        _countdownBar->fillAmount = 1;
    }
    engine::Call(onRewarded);
}

void HouseAdView::Click() {
    Write(_actionLabel, "Sold out!");
    engine::Call(onClicked);
}

void HouseAdView::ClickPart(const std::string& part) {
    // A name other than picture or icon falls under textClicks. Before Arrange all three flags are
    // false, so no part counts.
    if (part == "picture" ? _layout.pictureClicks : (part == "icon" ? _layout.iconClicks : _layout.textClicks)) {
        Click();
    }
}

void HouseAdView::Expand() {
    if (_expanded) {
        _expanded->SetActive(true);
    }
    if (_expand) {
        _expand->SetActive(false);
    }
}

void HouseAdView::Minimize() {
    if (_expanded) {
        _expanded->SetActive(false);
    }
    if (_expand) {
        _expand->SetActive(true);
    }
    engine::Call(onMinimized);
}

void HouseAdView::Close() {
    Remove();
    // The callback is taken out before it is called, so a second Close reports nothing. By then
    // the view is already off the screen.
    engine::Call(std::exchange(onClosed, nullptr));
}

void HouseAdView::Remove() {
    // Deactivating hides the ad without depending on when Destroy takes effect.
    object().SetActive(false);
    object().Destroy();
}

}  // namespace platform
