/*
 * Keeps three sets of values: the defaults, the last ones fetched and the active ones. Fetch
 * starts a request, Run completes it in the background phase and fills the fetched set, and
 * Activate copies that set to the active one. GetString reads only the active values and the
 * defaults, so a fetch has no effect on it until Activate is called.
 */
#include "platform/config/DesktopRemoteConfig.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

using engine::JsonNode;

// A text goes in without its quotes, other values as JSON: "on" gives on, true gives true.
std::string TextOf(const JsonNode& value) { return value.IsText() ? value.AsText() : value.json().dump(); }

RemoteValues ValuesOf(const JsonNode& document) {
    RemoteValues values;
    for (const auto& [key, value] : document.Members()) {
        // A null is left out, so GetString falls back to the default for that key.
        if (!value.IsNull()) {
            values[key] = TextOf(value);
        }
    }
    return values;
}

RemoteValues ShippedValues() {
    const std::string file = "config/remote.json";
    engine::Assets& assets = engine::CurrentWorld().assets();
    std::error_code error;
    return std::filesystem::exists(assets.SourceFile(file), error) ? ValuesOf(assets.ReadJson(file)) : RemoteValues{};
}

}  // namespace

void RemoteConfigSettings::Describe(engine::Fields& fields) {
    fields("url", url);
    fields("timeoutSeconds", timeoutSeconds);
    fields.Check(timeoutSeconds > 0, "timeoutSeconds must be positive");
    if (const std::optional<JsonNode> written = fields.Take("overrides")) {
        for (const auto& [key, value] : written->Members()) {
            // Kept as JSON, quotes included, because Answer parses it again before TextOf takes
            // the quotes off.
            overrides[key] = value.json().dump();
        }
    }
}

RemoteTask DesktopRemoteConfig::SetDefaults(RemoteValues defaults) {
    _defaults = std::move(defaults);
    return RemoteTask::Finished();
}

RemoteTask DesktopRemoteConfig::Fetch() {
    // A call made while a fetch is under way joins it and shares its flag.
    if (!_fetchDone) {
        _fetchDone = std::make_shared<bool>(false);
        if (!settings.url.empty()) {
            _call = engine::PerWorld<engine::HttpClient>().Send(
                {.url = settings.url, .timeoutSeconds = settings.timeoutSeconds});
        }
    }
    return RemoteTask(_fetchDone);
}

RemoteTask DesktopRemoteConfig::Activate() {
    _active = _fetched;
    return RemoteTask::Finished();
}

std::optional<std::string> DesktopRemoteConfig::GetString(const std::string& key) const {
    for (const RemoteValues* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

void DesktopRemoteConfig::Run(engine::Phase phase) {
    // Without a URL there is no call to wait for, so the next background phase completes the
    // fetch.
    if (phase != engine::Phase::Background || !_fetchDone || (_call && !_call->IsDone())) {
        return;
    }
    std::optional<RemoteValues> answer = Answer();
    _lastFetchSucceeded = answer.has_value();
    // A failed fetch leaves the values of the last good one for Activate.
    if (answer) {
        _fetched = std::move(*answer);
    }
    // The flag is set last, so whoever sees it finds the values in place; emptying _fetchDone lets
    // the next Fetch start anew.
    _call.reset();
    *std::exchange(_fetchDone, nullptr) = true;
}

// Returns nothing on failure, whereas an empty set counts as success, as when no file is shipped.
std::optional<RemoteValues> DesktopRemoteConfig::Answer() const {
    if (!Device::Current().IsOnline()) {
        return std::nullopt;
    }
    if (_call && !_call->response().Succeeded()) {
        engine::Log::Warning("The remote configuration was not fetched: {}", _call->response().error);
        return std::nullopt;
    }
    try {
        RemoteValues values =
            _call ? ValuesOf(JsonNode::Parse(_call->response().body, "the remote configuration's answer"))
                  : ShippedValues();
        // Laid over the fetched or shipped values, so an override wins. One that does not parse
        // fails the whole answer.
        for (const auto& [key, json] : settings.overrides) {
            values[key] = TextOf(JsonNode::Parse(json, "the override of " + key));
        }
        return values;
    } catch (const engine::ContentError& error) {
        engine::Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace platform
