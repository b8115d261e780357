/*
 * Checks how QP_Ads decides about consent from the strings that a consent form stores in the
 * device's default shared preferences. Each case begins with the strings of an accepted choice and
 * changes a single one, so the answer depends on that change alone.
 */
#include "engine/assets/Preferences.h"
#include "platform/ads/house/HouseConsent.h"
#include "platform/device/JavaBridge.h"
#include "services/consent/QP_Ads.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class ConsentStrings : public test::WorldTest {
protected:
    ConsentStrings() { Accept(); }

    static engine::Preferences& Strings() { return platform::JavaBridge::Current().DefaultSharedPreferences(); }
    static void Accept() { platform::HouseConsent::StoreChoice(Strings(), true); }
};

TEST_F(ConsentStrings, DecideWhetherConsentIsRecorded) {
    struct Change {
        const char* key;
        std::string value;
        bool consent;
    };
    constexpr const char* additional = "IABTCF_AddtlConsent";
    // The id 2878 has to stand as a whole entry in the consented list. 12878 and 28780 merely
    // contain its digits, and entries after dv. do not count as consent. The 754 ones are refused
    // because the string ends before the vendor position that is needed.
    const std::vector<Change> changes{
        {additional, "1~1.2878.35", true},
        {additional, "2~89.2878~dv.9", true},
        {additional, "1~12878.28780", false},
        {additional, "2~89~dv.2878", false},
        {additional, "2~dv.2878", false},
        {additional, "", false},
        {QP_Ads::PURPOSE_CONSENT_KEY, "1101111111", true},
        {QP_Ads::PURPOSE_CONSENT_KEY, "1", true},  // Legitimate interest covers the rest.
        {QP_Ads::PURPOSE_CONSENT_KEY, "0111111111", false},
        {QP_Ads::VENDOR_LI_KEY, "", true},
        {QP_Ads::VENDOR_CONSENT_KEY, std::string(754, '1'), false},
    };
    for (const auto& [key, value, consent] : changes) {
        // Undoes the change of the pass before, so that the cases do not add up.
        Accept();
        Strings().SetString(key, value);
        EXPECT_EQ(QP_Ads::IsCMPConsent(), consent) << key << " = " << value;
    }
}

TEST_F(ConsentStrings, AFailureOfTheBridgeIsLoggedAndReadsAsTheDefault) {
    // An int is stored where a string is read. The failed read yields the default, which means no
    // consent, although the number itself is the id looked for.
    Strings().SetInt("IABTCF_AddtlConsent", 2878);
    EXPECT_FALSE(QP_Ads::IsCMPConsent());
    EXPECT_TRUE(log.Has("Cannot read IABTCF_AddtlConsent"));
}

}  // namespace
}  // namespace game
