// All that the script player knows of this game in particular. It only reads the running game.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace playtest {

class Phone;

/// Saves what a player would have who is past the story, the rating and the consent form and stands at that level.
void SaveProgressAt(Phone& phone, int levelFolder);

/// Makes the configuration service answer so that a launch shows no ad.
void SkipStartUpAd(Phone& phone);

/// Whether a level is built and its keys take taps.
bool IsReadyToPlay();

/// The game state's name; "none" before the main scene.
std::string StateName();

/// The level number that the player is shown; 0 before the main scene.
int LevelShown();

bool IsStoryPlaying();

/// The level folder whose level is played at the player's place in the order; 0 before the main scene.
int LevelFolderPlayed();

/// A key that carries the character and has not been used in this attempt, if there is one.
const engine::Object* UnusedKey(std::string_view character);

}  // namespace playtest
