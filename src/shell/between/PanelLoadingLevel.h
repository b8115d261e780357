// PROVISIONAL: it shows nothing and needs no Next; a win goes straight on, but for the first level's, which leads into
// the story.
#pragma once

#include <string_view>

#include "core/events/Singleton.h"
#include "core/state/GameState.h"

namespace game {

/// The screen between a won level and the next one.
class PanelLoadingLevel : public Singleton<PanelLoadingLevel> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Core.PanelLoadingLevel";

    /// The level manager sets it when the load that `onComplete` started has ended.
    bool isPassCondition = false;

    /// Ignored during a transition.
    void ShowAndLoad(float overrideDuration, Callback onComplete, bool hasCondition);

    /// From within `ShowAndLoad` until the new level shows.
    [[nodiscard]] bool IsTransitioning() const { return _isTransitioning; }

    void SetPendingLevelID(int levelID) { _pendingLevelID = levelID; }

protected:
    void OnEnabled() override;

private:
    void HandleGameStateChanged(GameState state);
    Routine Transition(Callback onComplete, bool hasCondition);

    int _pendingLevelID = -1;
    bool _isTransitioning = false;
};

}  // namespace game
