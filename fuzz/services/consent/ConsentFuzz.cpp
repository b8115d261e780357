// The consent strings that a consent form leaves in the shared preferences, read as the ads' start reads them. The
// input holds them one to a line: purposes, purposes by legitimate interest, vendors, vendors by legitimate interest,
// the additional consent, and whether the rules apply.
#include "engine/assets/Preferences.h"
#include "engine/base/Text.h"
#include "platform/device/JavaBridge.h"
#include "services/consent/QP_Ads.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld::Get();
    std::vector<std::string> lines = engine::text::Split(fuzz::TextOf(data, size), '\n');
    lines.resize(6);
    engine::Preferences& strings = platform::JavaBridge::Current().DefaultSharedPreferences();
    strings.SetString(game::QP_Ads::PURPOSE_CONSENT_KEY, lines[0]);
    strings.SetString(game::QP_Ads::PURPOSE_LI_KEY, lines[1]);
    strings.SetString(game::QP_Ads::VENDOR_CONSENT_KEY, lines[2]);
    strings.SetString(game::QP_Ads::VENDOR_LI_KEY, lines[3]);
    strings.SetString("IABTCF_AddtlConsent", lines[4]);
    strings.SetInt("IABTCF_gdprApplies", engine::text::Parse<int>(lines[5]).value_or(-1));

    static_cast<void>(game::QP_Ads::GetGDPRApplicability());
    static_cast<void>(game::QP_Ads::CanShowAds());
    static_cast<void>(game::QP_Ads::CanShowPersonalizedAds());
    static_cast<void>(game::QP_Ads::IsCMPConsent());
    return 0;
}
