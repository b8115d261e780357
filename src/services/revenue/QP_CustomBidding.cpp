/*
 * Adds ad revenue to four running totals and reports to analytics once a total reaches the
 * threshold of the player's region. TrackRevenue is the way in: with a known region the amount
 * goes through Process for each tier, otherwise it waits in Pending while DetectRegionThenFlush
 * asks the lookup hosts in turn and then flushes the queue. Totals, open gates and the region are
 * stored in the preferences and read back once by EnsureLoaded, so a gate that has opened stays
 * open in later runs.
 */
#include "services/revenue/QP_CustomBidding.h"

#include <charconv>

#include "core/config/RemoteConfig.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Text.h"
#include "engine/net/HttpClient.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<QP_CustomBidding>("QP_CustomBidding");

using Gate = QP_CustomBidding::Gate;
using Tier = QP_CustomBidding::Tier;

Gate MakeGate(std::string prefKey, std::string eventName, double (*threshold)(const ConfigData&)) {
    return {.PrefKey = std::move(prefKey), .EventName = std::move(eventName), .Threshold = threshold};
}

/// Saved totals are round-trip text; anything unreadable counts as nothing.
double ReadTotal(const std::string& text) {
    // The whole text must be a finite number: 1.25 is kept, while 1.25x stops before the end and
    // inf is not finite, so both give 0.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

}  // namespace

void RegionLookupSettings::Describe(engine::Fields& fields) { fields("hosts", hosts); }

// Each marker is searched for as exact text, including the space after the colon in the third, and
// ends with the quote that opens the value. An entry's position is also its host's position in
// RegionLookupSettings.
const std::array<QP_CustomBidding::Endpoint, 3> QP_CustomBidding::Endpoints{{
    {"/json/?fields=status,countryCode", "\"countryCode\":\""},
    {"/", "\"country_code\":\""},
    {"/json/", "\"country_code\": \""},
}};

std::array<Tier, 4> QP_CustomBidding::MakeTiers() {
    using C = const ConfigData&;
    // Gate names must be values that RegionOf can return. Only the first tier has a fallback, so a
    // TW player uses its GLOBAL gate, but in tiers 40 and 30 gathers a total without an event. The
    // keys name saved values, so changing one starts that total or gate afresh.
    return {{
        {.Name = "50",
         .TotalKey = "CB_TotalRevenue",
         .Gates = {{"US", MakeGate("CB_Gate_US", "Doravo_Top50_US", [](C c) { return c.ThresholdUS; })},
                   {"JP", MakeGate("CB_Gate_JP", "Doravo_Top50_JP", [](C c) { return c.ThresholdJP; })},
                   {"KR", MakeGate("CB_Gate_KR", "Doravo_Top50_KR", [](C c) { return c.ThresholdKR; })},
                   {"GLOBAL",
                    MakeGate("CB_Gate_Global", "Doravo_Top50_Global", [](C c) { return c.ThresholdGlobal; })}},
         .FallbackRegion = "GLOBAL"},
        {.Name = "40",
         .TotalKey = "CB_40_TotalRevenue",
         .Gates = {{"US", MakeGate("CB_40_Gate_US", "Doravo_Top40_US", [](C c) { return c.Threshold40US; })},
                   {"JP", MakeGate("CB_40_Gate_JP", "Doravo_Top40_JP", [](C c) { return c.Threshold40JP; })},
                   {"KR", MakeGate("CB_40_Gate_KR", "Doravo_Top40_KR", [](C c) { return c.Threshold40KR; })}}},
        {.Name = "30",
         .TotalKey = "CB_30_TotalRevenue",
         .Gates = {{"US", MakeGate("CB_30_Gate_US", "Doravo_Top30_US", [](C c) { return c.Threshold30US; })},
                   {"JP", MakeGate("CB_30_Gate_JP", "Doravo_Top30_JP", [](C c) { return c.Threshold30JP; })},
                   {"KR", MakeGate("CB_30_Gate_KR", "Doravo_Top30_KR", [](C c) { return c.Threshold30KR; })}}},
        {.Name = "1507",
         .TotalKey = "CB_1507_TotalRevenue",
         .Gates = {{"US", MakeGate("CB_1507_Gate_US", "Quarrymead_Android_Doravo_US_001",
                                   [](C c) { return c.Threshold1507US; })},
                   {"TW", MakeGate("CB_1507_Gate_TW", "Quarrymead_Android_Doravo_TW_001",
                                   [](C c) { return c.Threshold1507TW; })}}},
    }};
}

void QP_CustomBidding::TrackRevenue(double revenue) {
    // Written as a negation so that NaN is turned away too; it would turn the running totals into
    // NaN.
    if (!(revenue > 0)) {
        return;
    }
    // Must precede the region test, since it fills _region from an earlier run.
    EnsureLoaded();
    if (_region.empty()) {
        for (Tier& tier : _tiers) {
            tier.Pending += revenue;
        }
        Log::Info("[CustomBidding] +{:.6f} queued (detecting region)", revenue);
        if (!_detectingRegion) {
            StartRoutine(DetectRegionThenFlush());
        }
        return;
    }
    for (Tier& tier : _tiers) {
        Process(tier, revenue);
    }
}

void QP_CustomBidding::EnsureLoaded() {
    if (_loaded) {
        return;
    }
    _loaded = true;
    engine::Preferences& prefs = engine::Prefs();
    for (Tier& tier : _tiers) {
        tier.Total = ReadTotal(prefs.GetString(tier.TotalKey, "0"));
        for (auto& [region, gate] : tier.Gates) {
            gate.IsOpen = prefs.GetInt(gate.PrefKey, 0) == 1;
        }
    }
    _region = prefs.GetString(KeyCountryCode, "");
}

void QP_CustomBidding::Process(Tier& tier, double amount) {
    engine::Preferences& prefs = engine::Prefs();
    tier.Total += amount;
    // Default formatting gives the shortest text that reads back to the same double, so saving and
    // loading loses nothing.
    prefs.SetString(tier.TotalKey, fmt::format("{}", tier.Total));
    prefs.Save();
    Log::Info("[CustomBidding] [{}] +{:.6f} | total={:.6f} | region={}", tier.Name, amount, tier.Total, _region);

    auto found = tier.Gates.find(_region);
    if (found == tier.Gates.end() && tier.FallbackRegion) {
        found = tier.Gates.find(*tier.FallbackRegion);
    }
    if (found == tier.Gates.end()) {
        return;
    }
    Gate& gate = found->second;
    // With a threshold of 0.05, amounts of 0.03, 0.03 and 0.01 fire nothing, then 0.06, then 0.01:
    // the opening event carries the whole total and each later one its own amount, so the values
    // fired add up to the total.
    if (gate.IsOpen) {
        FireEvent(gate, amount);
    } else if (tier.Total >= gate.Threshold(RemoteConfig::Values())) {
        gate.IsOpen = true;
        prefs.SetInt(gate.PrefKey, 1);
        prefs.Save();
        FireEvent(gate, tier.Total);
    }
}

void QP_CustomBidding::FireEvent(const Gate& gate, double amount) {
    Log::Info("<color=cyan>[CustomBidding-Fire]</color> Event: <b>{}</b> | Value: <b>{:.6f}</b>", gate.EventName,
              amount);
    platform::AnalyticsSdk::Current().LogEvent(gate.EventName, {{"value", amount}, {"currency", std::string("USD")}});
}

std::string QP_CustomBidding::ReadCountryCode(std::string_view body, std::string_view marker) {
    const std::size_t at = body.find(marker);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t start = at + marker.size();
    const std::size_t end = body.find('"', start);
    // An unclosed or empty value counts as no code, so the lookup goes on to the next host.
    if (end == std::string_view::npos || end == start) {
        return {};
    }
    return engine::text::ToUpper(engine::text::Trim(body.substr(start, end - start)));
}

std::string QP_CustomBidding::RegionOf(std::string_view countryCode) {
    for (const std::string_view known : {RegionUS, RegionJP, RegionKR, RegionTW}) {
        if (countryCode == known) {
            return std::string(known);
        }
    }
    return std::string(RegionGlobal);
}

Routine QP_CustomBidding::DetectRegionThenFlush() {
    _detectingRegion = true;
    std::string countryCode;
    const std::vector<std::string> hosts = PerWorld<RegionLookupSettings>().hosts;
    for (std::size_t index = 0; index < Endpoints.size() && countryCode.empty(); ++index) {
        if (index >= hosts.size() || hosts[index].empty()) {
            continue;
        }
        const std::string url = hosts[index] + std::string(Endpoints[index].pathAndQuery);
        // The host is a setting, and settings stay out of the log.
        const std::string service = fmt::format("lookup {} {}", index + 1, Endpoints[index].pathAndQuery);
        const engine::HttpCall call = PerWorld<engine::HttpClient>().Send(
            {.url = url, .userAgent = std::string(UserAgent), .timeoutSeconds = LookupTimeoutSeconds});
        co_await call;
        const engine::HttpResponse& answer = call.response();
        // Each failure leaves countryCode empty, which lets the loop try the next host; the first
        // code that is read ends it. A service can also report failure in the body of a successful
        // response, so that is checked before parsing.
        if (!answer.Succeeded()) {
            Log::Warning("[CustomBidding] {} net error: {} {}", service, answer.error, answer.status);
        } else if (answer.body.find("\"status\":\"fail\"") != std::string::npos ||
                   answer.body.find("\"success\":false") != std::string::npos) {
            Log::Warning("[CustomBidding] {} api fail: {}", service, answer.body);
        } else if (countryCode = ReadCountryCode(answer.body, Endpoints[index].keyMarker); !countryCode.empty()) {
            Log::Info("[CustomBidding] Country from {}: {}", service, countryCode);
        } else {
            Log::Warning("[CustomBidding] {} parse fail, body={}", service, answer.body);
        }
    }
    // An empty code becomes GLOBAL and is saved like any other, so a lookup that finds nothing
    // also settles the region for later runs. Flush must come after this, because Process picks
    // the gates by _region.
    _region = RegionOf(countryCode);
    engine::Prefs().SetString(KeyCountryCode, _region);
    engine::Prefs().Save();
    Log::Info("[CustomBidding] Region set: {}", _region);
    _detectingRegion = false;
    Flush();
}

void QP_CustomBidding::Flush() {
    for (Tier& tier : _tiers) {
        if (tier.Pending > 0) {
            // Empties the queue as it hands it over. Queued amounts of 0.01 and 0.02 go through as
            // one 0.03, so they fire at most one event per tier.
            Process(tier, std::exchange(tier.Pending, 0));
        }
    }
}

}  // namespace game
