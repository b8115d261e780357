/*
 * Fills the scene's ad placements with the house's pictures and reports when they are filled,
 * viewed and clicked. At the end of each frame Run registers new placements and then checks which
 * filled ones the camera sees. A registered placement gets its picture after a delay through Fill,
 * which also enters it in the list that CountViews works off. All of this waits for Start, which
 * in turn needs the API keys to be set.
 */
#include "platform/ads/house/HouseInSceneAds.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/ads/InScenePlacement.h"
#include "platform/ads/house/HouseAdView.h"
#include "platform/ads/house/HouseAds.h"
#include "platform/ads/house/HouseDialog.h"

namespace platform {

void HouseInSceneAds::SetCamera(engine::Camera* camera) { _camera = camera; }

void HouseInSceneAds::Start() {
    if (_keys.android.empty()) {
        throw std::runtime_error("the in-scene ads have no API key");
    }
    _initialized = true;
}

void HouseInSceneAds::Terminate() {
    _initialized = false;
    _unseen.clear();
}

void HouseInSceneAds::Run(engine::Phase phase) {
    if (phase != engine::Phase::EndOfFrame || !_initialized) {
        return;
    }
    engine::FindComponents(_placements);
    for (InScenePlacement* placement : _placements) {
        // While either mark stands a placement is passed over, so one that was registered but got
        // no ad is not tried again.
        if (!placement->IsRegistered() && !placement->HasFailed()) {
            Register(*placement);
        }
    }
    _placements.clear();
    CountViews();
}

/// A placement needs a picture to fill; the real SDK also refuses one of the wrong proportions.
void HouseInSceneAds::Register(InScenePlacement& placement) {
    const auto* renderer = placement.object().GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr || !renderer->sprite) {
        placement.MarkFailed();
        return;
    }
    placement.MarkRegistered();
    const FormatBehaviour& behaviour = _house.settings.inScene;
    // Leaves the placement registered but empty. With a fill of 0.25, a draw of 0.1 goes on to
    // load and a draw of 0.3 does not.
    if (behaviour.load != Outcome::Succeeds || engine::CurrentWorld().random().Value() >= behaviour.fill) {
        return;
    }
    AnswerLater(*this, behaviour.loadSeconds, [this, target = engine::Ref(&placement)] {
        // By the end of the delay the placement may have been destroyed or the SDK terminated.
        if (target && _initialized) {
            Fill(*target);
        }
    });
}

void HouseInSceneAds::Fill(InScenePlacement& placement) {
    auto* renderer = placement.object().GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr || !renderer->sprite) {
        return;
    }
    const engine::Vec2 space = renderer->sprite->size();
    const Creative* next = nullptr;
    try {
        next = &_house.NextCreative();
    } catch (const engine::ContentError& error) {
        engine::Log::Error("[HouseAds] No in-scene ad can be shown: {}", error.what());
        return;
    }
    const Creative& creative = *next;
    const engine::Vec2 picture = creative.picture->size();
    // The smaller ratio keeps the whole picture inside the space: for a space of 4 by 2 and a
    // picture of 8 by 8 it is min(0.5, 0.25) = 0.25, which draws the picture 2 by 2. The space has
    // to be read before the sprite is replaced, and the factor multiplies whatever scale the
    // placement already had.
    const float fit = std::min(space.x / picture.x, space.y / picture.y);
    engine::Transform& place = placement.transform();
    place.SetLocalScale(place.localScale() * engine::Vec3(fit, fit, 1));
    renderer->sprite = creative.picture;
    placement.MarkActivated();

    const double price = _house.settings.inScene.revenue;
    const auto pixels = picture * 100.0F;
    OnAdReady.Raise(price, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    _unseen.emplace_back(&placement);
}

/// An ad counts as viewed once it is on the camera's screen.
void HouseInSceneAds::CountViews() {
    if (!_camera) {
        return;
    }
    const engine::Rect view = _camera->view();
    // Returning true removes the entry, so a filled ad is reported once. A destroyed placement is
    // dropped without a report, while one that is inactive, outside the view or without a renderer
    // stays for a later frame.
    std::erase_if(_unseen, [&](const engine::Ref<InScenePlacement>& placement) {
        if (!placement) {
            return true;
        }
        const auto* renderer = placement->object().GetComponent<engine::SpriteRenderer>();
        if (renderer == nullptr || !placement->object().activeInHierarchy() || !view.Overlaps(renderer->bounds())) {
            return false;
        }
        OnAdViewed.Raise(placement->id);
        return true;
    });
}

void HouseInSceneAds::Click(InScenePlacement& placement) {
    if (!_initialized || !placement.IsActivated() || _browserOpen) {
        return;
    }
    const Creative& creative = _house.NextCreative();
    try {
        HouseDialog& page = HouseDialog::Open("templates/ads/report.template.json");
        page.SetTexts(creative.headline, fmt::format("Test ad\n\n{}\n\n{}", creative.tagline, creative.action));
        // The dialog is kept across scenes and may outlast this object, so the callback asks the
        // reference before it touches any member.
        page.onAnswered = [this, self = engine::Ref(this)](bool /*accepted*/) {
            if (self) {
                _browserOpen = false;
                OnBrowserClosed.Raise();
            }
        };
    } catch (const engine::ContentError& error) {
        engine::Log::Error("[HouseAds] The advertiser's page cannot be shown: {}", error.what());
        return;
    }
    // Set only after the page has opened, so that a page that cannot be shown does not block later
    // clicks.
    _browserOpen = true;
    OnBrowserOpened.Raise();
}

}  // namespace platform
