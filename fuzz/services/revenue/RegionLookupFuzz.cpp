// The answer of an address lookup service, read for the country code after each service's marker.
#include "services/revenue/QP_CustomBidding.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::TextOf(data, size);
    for (const game::QP_CustomBidding::Endpoint& endpoint : game::QP_CustomBidding::Endpoints) {
        const std::string code = game::QP_CustomBidding::ReadCountryCode(body, endpoint.keyMarker);
        static_cast<void>(game::QP_CustomBidding::RegionOf(code));
    }
    return 0;
}
