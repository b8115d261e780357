/*
 * Plays scripted taps against a started game and checks that the settings panel, the stored
 * preferences and GameManager agree. Toggles are judged by their visible parts through ShowsOff,
 * and the version label is tapped at chosen gaps through TapVersion to unlock debug mode. Scripts
 * open the panel before its parts are read.
 */
#include "core/save/SettingsManager.h"
#include "core/state/GameManager.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "services/project/KeepObject.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SettingsManagerTest : public test::GameTest {
protected:
    static engine::Object& Part(std::string_view toggle, std::string_view part) {
        return *engine::FindObject(toggle)->FindDescendant(part);
    }

    /// Whether the toggle shows its off face and its slash, which must agree.
    static bool ShowsOff(std::string_view toggle) {
        // The slash counts as shown only when its ancestors are active too, so a toggle under a
        // hidden parent reads as on. A mismatch with the face fails the test but does not stop it.
        const std::string face = Part(toggle, "Face").GetComponent<engine::UiImage>()->sprite->name();
        const bool slashed = Part(toggle, "Slash").activeInHierarchy();
        EXPECT_EQ(slashed, face.find("toggle-off") != std::string::npos) << toggle;
        return slashed;
    }

    static std::string Version() { return engine::FindObject("Version")->GetComponent<engine::UiText>()->text; }

    void TapVersion(int times, double apart) {
        for (int tap = 0; tap < times; ++tap) {
            Play(fmt::format("tap @Version\nwait {}", apart));
        }
    }
};

TEST_F(SettingsManagerTest, ATogglePassesItsNewStateOnAndShowsIt) {
    Play("start 2\nwait 1\ntap @SettingsButton\nwait 0.5");
    EXPECT_FALSE(ShowsOff("MusicToggle"));
    Play("tap @MusicToggle\nexpect pref Music 0\ntap @VibrationToggle\nexpect pref Vibration 0");
    EXPECT_TRUE(ShowsOff("MusicToggle"));
    EXPECT_FALSE(ShowsOff("SoundToggle"));
    EXPECT_TRUE(ShowsOff("VibrationToggle"));
    EXPECT_FALSE(GameManager::Instance()->MusicEnabled());
    EXPECT_EQ(log.Count("[Settings] Music: OFF"), 1);
    EXPECT_EQ(log.Count("[Settings] Vibration: OFF"), 1);

    // The settings change while the panel is closed, so reopening it must read them afresh instead
    // of showing what it last drew.
    Play("tap @SettingsClose\nwait 0.5");
    GameManager::Instance()->SetMusic(true);
    GameManager::Instance()->SetSound(false);
    Play("tap @SettingsButton\nwait 0.5");
    EXPECT_FALSE(ShowsOff("MusicToggle"));
    EXPECT_TRUE(ShowsOff("SoundToggle"));
    // Sound was switched off through GameManager, not by a tap, so this tap has to take it from 0
    // to 1.
    Play("tap @SoundToggle\nexpect pref Sound 1");
    EXPECT_EQ(log.Count("[Settings] Sound: ON"), 1);
}

TEST_F(SettingsManagerTest, AStoredSettingOpensThePanelAsStored) {
    Play("pref Sound 0\nstart 2\nwait 1\ntap @SettingsButton\nwait 0.5");
    EXPECT_TRUE(ShowsOff("SoundToggle"));
    EXPECT_FALSE(ShowsOff("MusicToggle"));
}

TEST_F(SettingsManagerTest, QuickTapsOnTheVersionUnlockDebugOnce) {
    Play("start 2\nwait 1\ntap @SettingsButton\nwait 0.5");
    const std::string plain = Version();
    EXPECT_TRUE(plain.starts_with("Version: ")) << plain;

    // The gap is real time: a slow game clock must not bring taps closer together.
    Time().timeScale = 0.25F;
    // Twice the needed number of taps must still not unlock, because each gap outlasts the reset
    // time.
    TapVersion(2 * SettingsManager::TAP_TO_UNLOCK_DEBUG, SettingsManager::TAP_RESET_TIME + 0.2);
    Time().timeScale = 1;
    EXPECT_FALSE(KeepObject::Instance()->IsDebugEnabled());
    EXPECT_EQ(Version(), plain);

    TapVersion(SettingsManager::TAP_TO_UNLOCK_DEBUG, 0.3);
    EXPECT_TRUE(KeepObject::Instance()->IsDebugEnabled());
    EXPECT_EQ(Version(), plain + "_" + KeepObject::Project().dateBuildSave);
    const std::string unlocked = Version();
    // Another full round of quick taps must not append the build date a second time.
    TapVersion(SettingsManager::TAP_TO_UNLOCK_DEBUG, 0.1);
    EXPECT_EQ(Version(), unlocked);
}

}  // namespace
}  // namespace game
