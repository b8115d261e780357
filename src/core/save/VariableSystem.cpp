/*
 * Reads and writes the player's values through the engine's preferences, each under a fixed string
 * key, so a getter asks the preferences anew on every call. Several getters name the value that
 * holds until the first write, and flags are kept as the numbers 1 and 0. Setters take one of two
 * paths: through Save, which changes the value and writes the preferences out at once, or through
 * a bare Store, which leaves the writing to a later save. The run flags bypass the preferences and
 * live in per-world storage.
 */
#include "core/save/VariableSystem.h"

#include "core/Engine.h"
#include "core/save/RoundTripDate.h"
#include "engine/assets/Preferences.h"

namespace game {
namespace {

using engine::Prefs;

// In minutes; TimeGetHeart turns it into seconds.
constexpr float DefaultMinutesForAHeart = 30;
constexpr int PlayerNumbers = 999999;

// Exactly 1 means true; another stored number, such as 2, reads as false. The fallback counts only
// while the key has no value.
bool GetFlag(std::string_view key, bool fallback = false) { return Prefs().GetInt(key, fallback ? 1 : 0) == 1; }
// For flags stored as floats. A missing key reads as 1, so these flags start out on.
bool GetFloatFlag(std::string_view key) { return Prefs().GetFloat(key, 1) == 1; }

// The value's type picks the overload and with it the kind of preference, which has to match the
// getter's. Text must arrive as std::string: a bare string literal would convert to bool first and
// land here.
void Store(std::string_view key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }
void Store(std::string_view key, int value) { Prefs().SetInt(key, value); }
void Store(std::string_view key, float value) { Prefs().SetFloat(key, value); }
void Store(std::string_view key, const std::string& value) { Prefs().SetString(key, value); }

template <class Value>
void Save(std::string_view key, const Value& value) {
    // The value has to be set before the save, or it would miss this write. Values left pending by
    // the Store-only setters go out with it.
    Store(key, value);
    Prefs().Save();
}

}  // namespace

// Hands out a reference, so callers change the flags in place and no preference is touched.
VariableSystem::RunFlags& VariableSystem::Run() { return PerWorld<RunFlags>(); }

engine::WallTime VariableSystem::DateOpenGame() {
    // The fallback is not stored: until SetDateOpenGame runs, each read gives the current time of
    // that moment.
    return ParseRoundTripDate(Prefs().GetString("ControlGameplay")).value_or(Time().Now());
}
void VariableSystem::SetDateOpenGame(engine::WallTime value) { Save("ControlGameplay", FormatRoundTripDate(value)); }

std::string VariableSystem::NameUser() {
    // The made-up name is built before the lookup, so every call draws from the world's random
    // generator, even when a name is stored. Numbers are padded to five digits: 42 gives
    // Player00042, while 123456 gives Player123456.
    return Prefs().GetString("NameUser",
                             fmt::format("Player{:05}", engine::CurrentWorld().random().Range(0, PlayerNumbers)));
}
void VariableSystem::SetNameUser(const std::string& value) { Save("NameUser", value); }

bool VariableSystem::Music() { return GetFloatFlag("Music"); }
// Written as a float because Music reads it back through GetFloatFlag.
void VariableSystem::SetMusic(bool value) { Save("Music", value ? 1.0F : 0.0F); }

bool VariableSystem::Sound() { return GetFloatFlag("Sound"); }
void VariableSystem::SetSound(bool value) { Save("Sound", value ? 1.0F : 0.0F); }

// On until the player turns it off, unlike the other flags read through GetFlag, which start as
// false.
bool VariableSystem::Vibrate() { return GetFlag("Vibration", true); }
void VariableSystem::SetVibrate(bool value) { Save("Vibration", value); }

std::string VariableSystem::Language() { return Prefs().GetString("Language", "en"); }
void VariableSystem::SetLanguage(const std::string& value) { Save("Language", value); }

int VariableSystem::CountTimePlay() { return Prefs().GetInt("CountTimePlay"); }
void VariableSystem::SetCountTimePlay(int value) { Save("CountTimePlay", value); }

int VariableSystem::CountStar() { return Prefs().GetInt("CountStar"); }
void VariableSystem::SetCountStar(int value) { Save("CountStar", value); }

int VariableSystem::CountWin() { return Prefs().GetInt("CountWin"); }
void VariableSystem::SetCountWin(int value) { Save("CountWin", value); }

int VariableSystem::CountLose() { return Prefs().GetInt("CountLose"); }
void VariableSystem::SetCountLose(int value) { Save("CountLose", value); }

bool VariableSystem::downloadAssetDone() { return GetFlag("DownloadAsset"); }
void VariableSystem::SetDownloadAssetDone(bool value) { Save("DownloadAsset", value); }

// A player with nothing stored starts with 2.
int VariableSystem::CountHintCurrent() { return Prefs().GetInt("CountHintCurrent", 2); }
void VariableSystem::SetCountHintCurrent(int value) { Save("CountHintCurrent", value); }

int VariableSystem::CountWatchedReward() { return Prefs().GetInt("CountWatchedReward"); }
void VariableSystem::SetCountWatchedReward(int value) { Save("CountWatchedReward", value); }

int VariableSystem::CountRewardHintLimited() { return Prefs().GetInt("CountRewardHintLimited"); }
void VariableSystem::SetCountRewardHintLimited(int value) { Save("CountRewardHintLimited", value); }

// Counts from 1 when nothing is stored.
int VariableSystem::LevelCurrent() { return Prefs().GetInt("LevelCurrent", 1); }
void VariableSystem::SetLevelCurrent(int value) { Save("LevelCurrent", value); }

int VariableSystem::IndexLevel() { return Prefs().GetInt("IndexLevel"); }
void VariableSystem::SetIndexLevel(int value) { Save("IndexLevel", value); }

int VariableSystem::CountShowRate() { return Prefs().GetInt("CountShowRate"); }
void VariableSystem::SetCountShowRate(int value) { Save("CountShowRate", value); }

// The preference holds minutes and callers get seconds: the default 30 gives 30 * 60 = 1800.
float VariableSystem::TimeGetHeart() { return Prefs().GetFloat("TimeGetHeart", DefaultMinutesForAHeart) * 60; }

bool VariableSystem::IsFirstOpen() { return GetFlag("IsFirstOpen"); }
// From here on the setters call Store alone, so the value can be read back at once but is not yet
// written out. SetStoreHeart(4) followed by SetCountWin(7) writes both, because the second one
// saves.
void VariableSystem::SetIsFirstOpen(bool value) { Store("IsFirstOpen", value); }

int VariableSystem::StoreHeart() { return Prefs().GetInt("StoreHeart"); }
void VariableSystem::SetStoreHeart(int value) { Store("StoreHeart", value); }

int VariableSystem::CountTimeGetHeart() {
    // Until a count is stored, a full interval is left: 1800 with the default setting. The cast
    // drops a fraction of a second.
    return Prefs().GetInt("CountTimeGetHeart", static_cast<int>(TimeGetHeart()));
}
void VariableSystem::SetCountTimeGetHeart(int value) { Store("CountTimeGetHeart", value); }

std::string VariableSystem::TimeEndGame() { return Prefs().GetString("TimeEndGame"); }
void VariableSystem::SetTimeEndGame(const std::string& value) { Store("TimeEndGame", value); }

bool VariableSystem::IsDebug() { return GetFlag("IsDebug"); }
void VariableSystem::SetIsDebug(bool value) { Store("IsDebug", value); }

int VariableSystem::DP() { return Prefs().GetInt("DP"); }
void VariableSystem::SetDP(int value) { Store("DP", value); }

bool VariableSystem::OnOffBG() { return GetFlag("OnOffBG"); }
void VariableSystem::SetOnOffBG(bool value) { Store("OnOffBG", value); }

bool VariableSystem::OnOffUI() { return GetFlag("OnOffUI"); }
void VariableSystem::SetOnOffUI(bool value) { Store("OnOffUI", value); }

int VariableSystem::IdKeyBannerNative() { return Prefs().GetInt("IdKeyBannerNative"); }
void VariableSystem::SetIdKeyBannerNative(int value) { Store("IdKeyBannerNative", value); }

bool VariableSystem::IsHasUserConsent() { return GetFlag("IsHasUserConsent"); }
void VariableSystem::SetIsHasUserConsent(bool value) { Store("IsHasUserConsent", value); }

bool VariableSystem::IsScheduleNotify() { return GetFlag("IsScheduleNotify"); }
void VariableSystem::SetIsScheduleNotify(bool value) { Store("IsScheduleNotify", value); }

int VariableSystem::CountDayLogin() { return Prefs().GetInt("CountDayLogin"); }
void VariableSystem::SetCountDayLogin(int value) { Store("CountDayLogin", value); }

int VariableSystem::CountShowAOA() { return Prefs().GetInt("CountShowAOA"); }
void VariableSystem::SetCountShowAOA(int value) { Store("CountShowAOA", value); }

bool VariableSystem::IsRateDone() { return GetFlag("IsRateDone"); }
void VariableSystem::SetIsRateDone(bool value) { Store("IsRateDone", value); }

bool VariableSystem::IsFirstShowRate() { return GetFlag("IsFirstShowRate"); }
void VariableSystem::SetIsFirstShowRate(bool value) { Store("IsFirstShowRate", value); }

}  // namespace game
