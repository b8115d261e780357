// PROVISIONAL: only what the analytics recorder calls; nothing is stored or sent yet.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace tracker {

/// An event's parameters are an object, whose keys keep their order.
using Value = nlohmann::ordered_json;

/// The one door into the event tracker.
class TallyvaneTracker {
public:
    static void Init(std::string_view /*baseUrl*/, std::string_view /*apiKey*/) {}
    static void Record(std::string_view /*eventName*/, const Value& /*eventParams*/) {}
    static void SetCommonProperty(std::string_view /*key*/, const Value& /*value*/) {}
};

}  // namespace tracker
