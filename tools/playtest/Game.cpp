#include "playtest/Game.h"

#include "playtest/Phone.h"
#include "playtest/Sight.h"

// PROVISIONAL: each of these is made real by the owner of the class that it reads.
namespace playtest {

void SaveProgressAt(Phone& phone, int levelFolder) {
    engine::Preferences& saved = phone.preferences();
    saved.SetInt("StoryProgress", 3);
    saved.SetInt("RatePopup_Done", 1);
    saved.SetInt("IsHasUserConsent", 1);
    saved.SetInt("CurrentLevel", levelFolder - 1);
    saved.Save();
}

bool IsReadyToPlay() { return !WhyHidden("CheckButton"); }

std::string StateName() { return "none"; }

int LevelShown() { return 0; }

bool IsStoryPlaying() { return false; }

const engine::Object* UnusedKey(std::string_view /*character*/) { return nullptr; }

}  // namespace playtest
