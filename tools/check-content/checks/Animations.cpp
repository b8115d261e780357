// Wherever a record names a skeleton, the animation and the skin named beside it must be that skeleton's.
#include <nlohmann/json.hpp>

#include "check-content/Check.h"

namespace check {
namespace {

using engine::JsonNode;

// A field that is present counts as written, even when empty; only an absent one takes the
// fallback. An empty name is not looked up, so a record without animationName is tested against
// the default animation, or not at all where the default is empty.
void CheckNames(const JsonNode& record, const engine::SkeletonData& skeleton, const std::string& defaultAnimation) {
    const auto textOf = [&record](std::string_view field, const std::string& fallback) {
        const std::optional<JsonNode> value = record.Find(field);
        return value ? value->AsText() : fallback;
    };
    const std::string animation = textOf("animationName", defaultAnimation);
    if (!animation.empty() && skeleton.FindAnimation(animation) == nullptr) {
        record.Fail(fmt::format(R"(the skeleton "{}" has no animation "{}")", skeleton.name, animation));
    }
    const std::string skin = textOf("initialSkin", "");
    if (!skin.empty() && !skeleton.skins.contains(skin)) {
        record.Fail(fmt::format(R"(the skeleton "{}" has no skin "{}")", skeleton.name, skin));
    }
}

void CheckRecord(const JsonNode& record, const std::string& defaultAnimation) {
    const std::optional<JsonNode> named = record.Find("skeletonDataAsset");
    // A record without skeletonDataAsset, or whose reference reads as null, has nothing to
    // compare.
    if (const auto skeleton = named ? engine::Read<engine::SkeletonRef>(*named) : nullptr) {
        CheckNames(record, *skeleton, defaultAnimation);
    }
}

// Tries every object at any depth as a record, since skeletons may be named anywhere; texts and
// numbers end the descent.
void Visit(const JsonNode& node, const std::string& defaultAnimation) {
    if (node.IsList()) {
        for (const JsonNode& element : node.Elements()) {
            Visit(element, defaultAnimation);
        }
    } else if (node.json().is_object()) {
        // The guard covers this one record; its members are visited outside it.
        engine::Guarded([&] { CheckRecord(node, defaultAnimation); });
        for (const auto& [name, member] : node.Members()) {
            // The empty default is handed down, so it holds for everything nested below
            // "miniGame".
            Visit(member, name == "miniGame" ? "" : defaultAnimation);
        }
    }
}

/// Only a puzzle plays the default animation where none is named; mini-games and plants choose their own.
void CheckAnimations(engine::Assets& assets, const std::string& path) {
    Visit(assets.ReadJson(path), path.ends_with("/level.json") ? game::SkeletonConfig().animationName : "");
}

const auto registered = ForFiles(".json", &CheckAnimations);

}  // namespace
}  // namespace check
