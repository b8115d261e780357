#pragma once

#include "core/Engine.h"

namespace game {

/// The spinner that covers the screen while an ad is fetched. It hides by itself after 2 s of game time, so a flow that
/// never answers cannot leave it up. No operation heeds its callback or its timing argument.
class PanelLoading : public engine::Component {
public:
    void Show(const Callback& callback = {}, float timeShow = -1);
    void Hide(const Callback& callback = {}, bool isShowVisual = false);

    /// Shows the spinner for true, and switches it off for false.
    void ShowPanel(bool isAutoHide);

private:
    Routine HideLater();

    engine::RoutineHandle IE_DELAY_HIDE;
};

}  // namespace game
