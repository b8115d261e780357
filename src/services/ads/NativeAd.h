#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "platform/device/JavaObject.h"
#include "services/ads/SdkCall.h"

namespace game {

/// Base of the components that each drive one Java object of the native-ad library. The library answers by message to
/// the component's object, whose name must therefore be unique. Without a Java object, every operation does nothing.
class NativeAd : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    struct Payment {
        double revenue;
        std::string currency;
    };

    /// Reads "micros|currency". Anything else is logged, after `logPrefix`, and gives nothing.
    static std::optional<Payment> ParsePayment(const std::string& message, std::string_view logPrefix = {});

    void CreateLibraryObject(std::string_view className);
    void SetUpKeys() const;

    template <class... Args>
    void Tell(std::string_view method, Args&&... args) const {
        if (nativeAdUtils) {
            nativeAdUtils->Call(method, std::forward<Args>(args)...);
        }
    }

    [[nodiscard]] bool Ask(std::string_view method) const { return nativeAdUtils && nativeAdUtils->Call<bool>(method); }

    /// Calls `load` after the retry delay, as the timed call `name`, unless the retries are used up.
    void Retry(int maxRetries, std::string name, Callback load);

    /// Whether a message of the library is news, and not the last one given again. Each handler asks first.
    bool Heard(std::string_view message) { return _messages.Take(message); }

    platform::JavaRef nativeAdUtils;
    std::string nativeKeys;
    int retryCount = 0;
    float retryDelay = 10;

private:
    RepeatFilter _messages{"[Native]"};  ///< The library also loads by itself, so the frame tells a repeat.
};

}  // namespace game
