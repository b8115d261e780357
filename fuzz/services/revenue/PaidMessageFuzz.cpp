// A native ad's paid message, "micros|currency", and the JSON record that may follow it.
#include <stdexcept>

#include "services/ads/NativeAd.h"
#include "services/revenue/AdNativeRevenueData.h"
#include "support/FuzzWorld.h"

namespace {

/// The native ads' own reader, which only they call.
struct PaidMessageReader : game::NativeAd {
    using NativeAd::ParsePayment;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld::Get();  // The warnings of a malformed message go to the world's log.
    const std::string message(fuzz::TextOf(data, size));
    static_cast<void>(PaidMessageReader::ParsePayment(message));
    try {
        static_cast<void>(game::AdNativeRevenueData::Parse(message));
    } catch (const std::invalid_argument&) {
        // Not a JSON object, as documented.
    }
    return 0;
}
