#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "platform/ads/MobileAdsSdk.h"

namespace engine {
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

namespace platform {

/// What one house ad shows and says.
struct Creative {
    std::string headline;
    std::string tagline;
    std::string action;
    engine::SpriteRef picture;
    engine::SpriteRef icon;

    void Describe(engine::Fields& fields);
};

/// What the app may say about an ad's look.
struct AdLayout {
    std::optional<DpRect> place;
    float actionSide = 0;  ///< Where the call to action stands: -1 left, 0 centre, 1 right.
    float closeScale = 1;

    // Parts besides the call to action that count a touch as a click.
    bool pictureClicks = false;
    bool iconClicks = false;
    bool textClicks = false;
};

/// The root of a house ad on the screen. One component serves every format: a template has the parts that it needs.
class HouseAdView : public engine::Component {
public:
    engine::Callback onClicked;
    engine::Callback onRewarded;
    engine::Callback onMinimized;
    engine::Callback onClosed;

    void Describe(engine::Fields& fields) override;

    void Present(const Creative& creative);
    void Arrange(const AdLayout& layout);

    /// The view takes itself down once `owner` has ended.
    void BelongTo(const engine::Referable& owner) { _owner = owner.lifetime(); }

    /// Real time in the foreground, after which the reward is given.
    void StartCountdown(float seconds) { StartRoutine(CountDown(seconds)); }

    /// Takes it off the screen without telling anybody.
    void Remove();

    // What the template's buttons call.
    void Click();
    void ClickPart(const std::string& part);
    void Expand();
    void Minimize();
    void Close();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    engine::Routine CountDown(float seconds);
    void Place(const DpRect& place);

    engine::Ref<engine::RectTransform> _card;
    engine::Ref<engine::UiImage> _picture;
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::UiText> _headline;
    engine::Ref<engine::UiText> _tagline;
    engine::Ref<engine::RectTransform> _action;
    engine::Ref<engine::UiText> _actionLabel;
    float _actionTravel = 0;  ///< Canvas units from the centre to either side.
    engine::Ref<engine::Object> _close;
    engine::Ref<engine::Object> _expanded;
    engine::Ref<engine::Object> _expand;  ///< What opens a folded ad.
    engine::Ref<engine::UiText> _countdown;
    engine::Ref<engine::UiImage> _countdownBar;

    AdLayout _layout;
    engine::Lifetime _owner = lifetime();
};

}  // namespace platform
