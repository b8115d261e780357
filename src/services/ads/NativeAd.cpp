/*
 * Holds what the native-ad components share: creating the Java object, handing it the keys,
 * reading payments and scheduling retries. `SetUpKeys` needs the object created and `nativeKeys`
 * filled beforehand.
 */
#include "services/ads/NativeAd.h"

#include "engine/base/Text.h"
#include "platform/ads/AdRecords.h"
#include "platform/device/JavaBridge.h"

namespace game {

void NativeAd::Describe(engine::Fields& fields) { fields("retryDelay", retryDelay); }

std::optional<NativeAd::Payment> NativeAd::ParsePayment(const std::string& message, std::string_view logPrefix) {
    const std::vector<std::string> parts = engine::text::Split(message, '|');
    // Exactly two parts are needed: "abc|USD" and "5|USD|x" are both refused, as is a number that
    // is not finite.
    const auto micros = parts.size() == 2 ? engine::text::Parse<double>(engine::text::Trim(parts[0])) : std::nullopt;
    if (!micros || !std::isfinite(*micros)) {
        Log::Warning("{}OnAdPaidEvent received malformed message: {}", logPrefix, message);
        return std::nullopt;
    }
    return Payment{*micros / platform::MicrosPerUnit, parts[1]};
}

void NativeAd::CreateLibraryObject(std::string_view className) {
    nativeAdUtils = platform::JavaBridge::Current().New(className);
}

void NativeAd::SetUpKeys() const {
    Tell("setupNativeKey", platform::JavaBridge::Current().CurrentActivity(), nativeKeys);
}

void NativeAd::Retry(int maxRetries, std::string name, Callback load) {
    // With a limit of 3, failures one to three each schedule a load, and a fourth does nothing
    // unless `retryCount` has gone back to 0.
    if (retryCount < maxRetries) {
        ++retryCount;
        Invoke(std::move(name), retryDelay, std::move(load));
    }
}

}  // namespace game
