#pragma once

#include <memory>
#include <vector>

#include "engine/scene/MainThreadQueue.h"
#include "platform/ads/ConsentSdk.h"
#include "platform/ads/house/HouseAds.h"

namespace engine {
class Preferences;
}

namespace platform {

/// The desktop form of the consent SDK: one question, with equal buttons for yes and no.
class HouseConsent : public ConsentSdk, public engine::Referable {
public:
    explicit HouseConsent(HouseAds& house);

    /// Saves the TCF strings of that answer in `strings`, the default shared preferences.
    static void StoreChoice(engine::Preferences& strings, bool accepted);

    void Reset() override { _asked = false; }
    void Update(ConsentRequest request, Answer updated) override;
    void LoadAndShowConsentFormIfRequired(Answer dismissed, Notice presented) override;

private:
    void ShowForm(Answer dismissed, const Notice& presented);
    void OpenForm(const Notice& presented);
    void Dismiss(const std::optional<AdError>& error);
    void Tell(const Answer& answer, const std::optional<AdError>& error) const;

    HouseAds& _house;
    std::shared_ptr<engine::MainThreadQueue> _mainThread;
    bool _required = false;  ///< As of the last update.
    bool _asked = false;
    std::vector<Answer> _waiting;  ///< For the form that is up.
};

}  // namespace platform
