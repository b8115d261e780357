/*
 * Answers consent requests from the house's settings and records the player's choice in the shared
 * preferences under the TCF's keys. Update decides whether a form is required; the form call then
 * opens a dialog, answers at once or, when set to be silent, does nothing. Callers who ask while a
 * dialog is up join one waiting list, and a single answer releases them all. An update has to come
 * before the form, since nothing is required until one has succeeded.
 */
#include "platform/ads/house/HouseConsent.h"

#include "engine/assets/Preferences.h"
#include "engine/scene/World.h"
#include "platform/ads/house/HouseDialog.h"
#include "platform/device/JavaBridge.h"

namespace platform {
namespace {

constexpr std::size_t PurposeCount = 11;

// The two partners that the form asks about: one on the TCF's vendor list, one on the additional list.
constexpr std::size_t MobileAdsVendor = 755;
constexpr std::string_view MediationProvider = "2878";

engine::Preferences& Strings() { return JavaBridge::Current().DefaultSharedPreferences(); }

// Its Save also writes out what StoreChoice has set just before, so StoreChoice has to call this
// last.
void StoreApplicability(engine::Preferences& strings, bool applies) {
    strings.SetInt("IABTCF_gdprApplies", applies ? 1 : 0);
    strings.Save();
}

}  // namespace

HouseConsent::HouseConsent(HouseAds& house) : _house(house), _mainThread(engine::CurrentWorld().mainThread()) {}

// In the TCF's strings the character at position n stands for purpose or vendor n. Vendor 755 thus
// needs 754 zeros ahead of its mark, and a refusal gives 755 zeros. The additional string becomes
// "2~2878~dv." on a yes and "2~~dv.2878" on a no, which lists the provider as disclosed but
// without consent.
void HouseConsent::StoreChoice(engine::Preferences& strings, bool accepted) {
    const char mark = accepted ? '1' : '0';
    const std::string purposes(PurposeCount, mark);
    const std::string vendors = std::string(MobileAdsVendor - 1, '0') + mark;
    strings.SetString("IABTCF_PurposeConsents", purposes);
    strings.SetString("IABTCF_PurposeLegitimateInterests", purposes);
    strings.SetString("IABTCF_VendorConsents", vendors);
    strings.SetString("IABTCF_VendorLegitimateInterests", vendors);
    strings.SetString("IABTCF_AddtlConsent", accepted ? fmt::format("2~{}~dv.", MediationProvider)
                                                      : fmt::format("2~~dv.{}", MediationProvider));
    StoreApplicability(strings, true);
}

void HouseConsent::Update(ConsentRequest request, Answer updated) {
    const ConsentBehaviour behaviour = _house.settings.consent;
    if (behaviour.update == Outcome::Silent) {
        return;
    }
    AnswerLater(*this, behaviour.updateSeconds, [this, request, behaviour, updated = std::move(updated)] {
        if (behaviour.update == Outcome::Fails) {
            Tell(updated, AdError{"The consent information could not be updated."});
            return;
        }
        // With a required form and an under-age tag, the preference is stored as 1 and yet no form
        // will open.
        _required = behaviour.required && !request.tagForUnderAgeOfConsent;
        StoreApplicability(Strings(), behaviour.required);
        Tell(updated, std::nullopt);
    });
}

void HouseConsent::LoadAndShowConsentFormIfRequired(Answer dismissed, Notice presented) {
    _mainThread->Post(
        [this, dismissed = std::move(dismissed), presented = std::move(presented)] { ShowForm(dismissed, presented); });
}

void HouseConsent::ShowForm(Answer dismissed, const Notice& presented) {
    const Outcome outcome = _house.settings.consent.form;
    // Leaves before joining the list: an entry that is never answered would make later calls wait
    // behind it.
    if (outcome == Outcome::Silent) {
        return;
    }
    _waiting.push_back(std::move(dismissed));
    if (_waiting.size() > 1) {
        return;
    }
    if (!_required || _asked) {
        Dismiss(std::nullopt);
    } else if (outcome == Outcome::Fails) {
        Dismiss(AdError{"The consent form could not be loaded."});
    } else {
        OpenForm(presented);
    }
}

void HouseConsent::OpenForm(const Notice& presented) {
    try {
        HouseDialog::Open("templates/ads/consent.template.json").onAnswered = [this](bool accepted) {
            // Both steps come before Dismiss, so a listener finds the question marked as asked and
            // the choice stored.
            _asked = true;
            StoreChoice(Strings(), accepted);
            Dismiss(std::nullopt);
        };
        Deliver(
            _house.settings.consent, [&presented] { engine::Call(presented); }, /*threadAllowed=*/true);
    } catch (const engine::ContentError& error) {
        Dismiss(AdError{error.what()});
    }
}

void HouseConsent::Dismiss(const std::optional<AdError>& error) {
    // The list is emptied before the first call, so a listener may ask again without disturbing
    // this loop.
    for (const Answer& dismissed : std::exchange(_waiting, {})) {
        Tell(dismissed, error);
    }
}

void HouseConsent::Tell(const Answer& answer, const std::optional<AdError>& error) const {
    const engine::Callback call = [&] { engine::Call(answer, error); };
    Deliver(_house.settings.consent, call, /*threadAllowed=*/true);
}

}  // namespace platform
