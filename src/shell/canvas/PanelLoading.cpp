/*
 * Switches the spinner on with a countdown that switches it off again; showing or hiding it first
 * stops the countdown already running.
 */
#include "shell/canvas/PanelLoading.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<PanelLoading>("PanelLoading");

constexpr float ShowSeconds = 2;

}  // namespace

void PanelLoading::Show(const Callback& /*callback*/, float /*timeShow*/) {
    object().SetActive(true);
    // The time starts afresh: shown at 0 s and again at 1.5 s, the spinner stays until 3.5 s.
    IE_DELAY_HIDE.Stop();
    IE_DELAY_HIDE = StartRoutine(HideLater());
}

void PanelLoading::Hide(const Callback& /*callback*/, bool /*isShowVisual*/) {
    IE_DELAY_HIDE.Stop();
    object().SetActive(false);
}

void PanelLoading::ShowPanel(bool isAutoHide) {
    if (isAutoHide) {
        Show();
    } else {
        object().SetActive(false);
    }
}

Routine PanelLoading::HideLater() {
    co_await engine::Seconds(ShowSeconds);
    object().SetActive(false);
}

}  // namespace game
