// What all the ad wrappers need of the rest of the game. Each does nothing while the object that it needs is missing.
#pragma once

#include <string>
#include <string_view>

#include "core/Engine.h"
#include "services/ads/AdTypes.h"

namespace game {

struct ConfigData;
struct InfoKey;

namespace ads {

/// The remote values, or null while nothing has made their holder.
const ConfigData* RemoteIfAny();

void ShowSpinner();
void HideSpinner();

/// Switches the root canvas's overlay that swallows touches.
void BlockTouches(bool blocked);

/// Takes the banner and the medium rectangle off the screen.
void HideSmallAds();

/// Answers a stored callback and forgets it. The callback may store the next one.
void AnswerOnce(AdCallback& pending, bool result);

/// The unit id to use of `key`, with an account of the choice in the log under `tag`.
std::string ChooseKey(std::string_view tag, const InfoKey& key);

}  // namespace ads
}  // namespace game
