// Wherever a record names a skeleton, the animation and the skin named beside it must be that skeleton's.
#include <nlohmann/json.hpp>

#include "check-content/Check.h"

namespace check {
namespace {

using engine::JsonNode;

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

void CheckRecord(const JsonNode& record, std::string_view field) {
    const std::optional<JsonNode> named = record.Find("skeletonDataAsset");
    if (const auto skeleton = named ? engine::Read<engine::SkeletonRef>(*named) : nullptr) {
        const bool isConfig = field == "skeletonConfig" || field.ends_with("SkeletonConfig");
        CheckNames(record, *skeleton, isConfig ? game::SkeletonConfig().animationName : "");
    }
}

void Visit(const JsonNode& node, std::string_view field) {
    if (node.IsList()) {
        for (const JsonNode& element : node.Elements()) {
            Visit(element, field);
        }
    } else if (node.json().is_object()) {
        engine::Guarded([&] { CheckRecord(node, field); });
        for (const auto& [name, member] : node.Members()) {
            Visit(member, name);
        }
    }
}

void CheckAnimations(engine::Assets& assets, const std::string& path) { Visit(assets.ReadJson(path), ""); }

const auto registered = ForFiles(".json", &CheckAnimations);

}  // namespace
}  // namespace check
