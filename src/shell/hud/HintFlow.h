#pragma once

#include "core/events/GameEventBus.h"
#include "engine/render/Sprite.h"

namespace engine {
class UiImage;
}

namespace game {

/// The HUD's hint button and its popup. A hint costs an item, or else an ad; the button pulses when the player has been
/// on a level for a while. It sits beside `UIManager` and listens to the event hub by itself.
class HintFlow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnHintButtonPressed();
    void OnHintCloseButtonPressed();

    /// Stops the pulse and starts the wait for the next one.
    void ResetHintIdleTimer();

protected:
    void OnCreated() override;

private:
    void HandleHintRequested();
    [[nodiscard]] bool UsesNativeAd() const;
    static Routine ShowHintNativeCoroutine();
    Routine ShowHintRewardedCoroutine();
    void SetLoadingOverlay(bool shown);

    Routine HintIdleTimerCoroutine();
    void StartHintPulse();
    Routine HintPulseCoroutine(Ref<engine::Transform> button);
    void StopHintPulse();

    Ref<engine::Object> _hintPopup;
    Ref<engine::UiImage> _hintImage;
    Ref<engine::Object> _hintLoadingOverlay;
    float _hintPulseIdleDelay = 30;
    float _hintPulseScale = 1.18F;
    float _hintPulseDuration = 0.45F;  ///< Of each half of a pulse.
    int _hintPulseBurstCount = 3;
    float _hintPulseBurstInterval = 2;

    bool _isVietnam = false;  ///< As it was at creation.
    engine::RoutineHandle _hintAdCoroutine;
    engine::RoutineHandle _hintIdleRoutine;
    engine::RoutineHandle _hintPulseRoutine;
};

}  // namespace game
