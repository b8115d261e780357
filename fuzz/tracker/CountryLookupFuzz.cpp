// The answer of an IP country service, and a country code as a phone or a service may spell it.
#include "support/FuzzWorld.h"
#include "tracker/CountryLookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::TextOf(data, size));
    const std::string code = tracker::CountryLookup::ParseIpCountryCodeFromResponseJson(text);
    if (!code.empty() && code.size() != 2) {
        std::abort();  // The lookup promises two letters or nothing.
    }
    static_cast<void>(tracker::CountryLookup::NormalizeCountryCode(text));
    return 0;
}
