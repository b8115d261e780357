#pragma once

#include <functional>
#include <optional>

#include "platform/ads/AdRecords.h"

namespace platform {

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
};

/// The consent form of the mobile ads SDK, which leaves the player's choice in the default shared preferences as IAB
/// TCF v2 strings. The world owns it. Its answers may come on a thread of its own.
class ConsentSdk {
public:
    using Answer = std::function<void(const std::optional<AdError>&)>;
    using Notice = std::function<void()>;

    virtual ~ConsentSdk() = default;

    /// The one that the world was given, else the house form with default settings.
    static ConsentSdk& Current();

    /// Forgets that the player was asked.
    virtual void Reset() = 0;
    virtual void Update(ConsentRequest request, Answer updated) = 0;

    /// May be called on the thread of an answer. `presented` is told when the form is on the screen, where the player
    /// may take as long as they like over it; it may come on the SDK's thread too.
    virtual void LoadAndShowConsentFormIfRequired(Answer dismissed, Notice presented) = 0;
};

}  // namespace platform
