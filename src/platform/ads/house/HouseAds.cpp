/*
 * Provides the desktop ad network that the SDKs' Current methods fall back on. The first request
 * for an SDK that the world lacks installs the whole set around one HouseAds, so all of them share
 * its settings, unit records and turn of creatives. Views are built from a catalog that is loaded
 * with the first creative. AnswerLater and Deliver settle when, how often and on which thread an
 * answer comes.
 */
#include "platform/ads/house/HouseAds.h"

#include <thread>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "platform/ads/house/HouseAdView.h"
#include "platform/ads/house/HouseConsent.h"
#include "platform/ads/house/HouseDialog.h"
#include "platform/ads/house/HouseInSceneAds.h"
#include "platform/ads/house/HouseMediation.h"
#include "platform/ads/house/HouseMobileAds.h"
#include "platform/ads/house/HouseNativeAds.h"
#include "platform/device/JavaBridge.h"

namespace platform {

/// config/house-ads.json: the ads, and the template in which each format shows one.
struct HouseAdCatalog {
    std::vector<Creative> creatives;
    std::map<AdFormat, engine::TemplateRef> views;

    void Describe(engine::Fields& fields) {
        fields.Required("creatives", creatives);
        fields.Check(!creatives.empty(), "there must be at least one creative");
        for (const auto& [name, format] : EnumNames(AdFormat{})) {
            // The lookup creates the format's entry, which OpenView later reads with at(). The
            // names are the same ones that the settings use for their formats.
            fields.Required(name, views[format]);
            fields.Check(views[format]->root().GetComponent<HouseAdView>() != nullptr,
                         fmt::format("the template of {} has no HouseAdView", name));
        }
    }
};

namespace {

// Install provides all five types that this is used with, so the Get after a miss finds its own.
template <class Sdk>
Sdk& GivenOrHouse() {
    engine::World& world = engine::CurrentWorld();
    if (world.Find<Sdk>() == nullptr) {
        HouseAds::Install();
    }
    return world.Get<Sdk>();
}

}  // namespace

MediationSdk& MediationSdk::Current() { return GivenOrHouse<MediationSdk>(); }
MobileAdsSdk& MobileAdsSdk::Current() { return GivenOrHouse<MobileAdsSdk>(); }
ConsentSdk& ConsentSdk::Current() { return GivenOrHouse<ConsentSdk>(); }
InSceneAdsSdk& InSceneAdsSdk::Current() { return GivenOrHouse<InSceneAdsSdk>(); }
HouseAds& HouseAds::Current() { return GivenOrHouse<HouseAds>(); }

HouseAds& HouseAds::Install(HouseAdSettings settings) {
    engine::World& world = engine::CurrentWorld();
    // This comes first because each SDK below is built with a reference to it.
    HouseAds& house = world.Provide<HouseAds>(std::make_shared<HouseAds>(std::move(settings)));
    world.Provide<MediationSdk>(std::make_shared<HouseMediation>(house));
    world.Provide<MobileAdsSdk>(std::make_shared<HouseMobileAds>(house));
    world.Provide<ConsentSdk>(std::make_shared<HouseConsent>(house));
    world.Provide<InSceneAdsSdk>(std::make_shared<HouseInSceneAds>(house));
    DefineHouseNativeAds(JavaBridge::Current(), house);
    return house;
}

const Creative& HouseAds::NextCreative() {
    if (!_catalog) {
        // If the load throws, the catalog stays unset and the next call tries again.
        _catalog = engine::CurrentWorld().assets().Load<HouseAdCatalog>("config/house-ads.json");
    }
    // With three creatives the turns run 0, 1, 2, 0, whatever the format. The catalog's check for
    // at least one creative keeps the remainder from dividing by zero.
    return _catalog->creatives[_viewCount++ % _catalog->creatives.size()];
}

HouseAdView& HouseAds::OpenView(AdFormat format) {
    // Must come before the next line, since it loads the catalog used there. The component can be
    // dereferenced because the catalog has checked each template for it.
    const Creative& creative = NextCreative();
    auto& view = *engine::Instantiate(*_catalog->views.at(format)).GetComponent<HouseAdView>();
    view.Present(creative);
    return view;
}

// Adds up the units of one format: two with 3 and 4 loads give 7. The state stays empty, as states
// have no sum.
HouseAds::UnitRecord HouseAds::Total(AdFormat format) const {
    UnitRecord total;
    for (const auto& [key, record] : _records) {
        if (key.first == format) {
            total.loads += record.loads;
            total.impressions += record.impressions;
            total.revenue += record.revenue;
        }
    }
    return total;
}

std::optional<AdError> HouseAds::OpenReport(const std::string& title, const std::string& summary,
                                            bool (*listed)(AdFormat), engine::Callback closed) {
    std::string text = summary;
    for (const auto& [key, record] : _records) {
        if (const auto& [format, unit] = key; listed(format)) {
            // Four decimals, because a single banner impression at the default 0.0002 dollars
            // would show as nothing with two.
            text += fmt::format("\n\n{} ({})\n{} · loads {} · impressions {} · ${:.4f}", unit, engine::NameOf(format),
                                record.state, record.loads, record.impressions, record.revenue);
        }
    }
    try {
        HouseDialog& dialog = HouseDialog::Open("templates/ads/report.template.json");
        dialog.SetTexts(title, text);
        // Either answer counts as closing. When the dialog cannot open, the reason is returned and
        // the callback is not called.
        dialog.onAnswered = [closed = std::move(closed)](bool /*accepted*/) { engine::Call(closed); };
        return std::nullopt;
    } catch (const engine::ContentError& error) {
        return AdError{error.what()};
    }
}

engine::tween::Tween AnswerLater(const engine::Referable& owner, float seconds, engine::Callback call) {
    // Unscaled, so a game that pauses or slows its time does not hold the answer back.
    return engine::tween::After(owner, seconds, std::move(call)).Unscaled();
}

void Deliver(const Manners& manners, const engine::Callback& answer, bool threadAllowed) {
    // The guard sits inside the function that the thread runs, because an exception leaving a
    // thread's function would end the program.
    const auto guarded = [&answer] { engine::Guarded([&answer] { engine::Call(answer); }); };
    for (int left = manners.answersTwice ? 2 : 1; left > 0; --left) {
        if (threadAllowed && manners.answersOnThread) {
            // Joining keeps the captured reference to the answer valid and puts a second delivery
            // after the first. The caller must not hold a lock that the answer takes, or both
            // would wait forever.
            std::thread(guarded).join();
        } else {
            guarded();
        }
    }
}

}  // namespace platform
