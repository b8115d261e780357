/*
 * Reads time limits per level from a JSON object and writes the matching one into a level. `Parse`
 * gives either a map with at least one entry or nothing.
 */
#include "core/levels/LevelTimeApplier.h"

#include "core/data/LevelDataSO.h"
#include "engine/base/Text.h"

namespace game {
namespace {

LevelTimeApplier::Limits ReadLimits(const engine::JsonNode& document) {
    LevelTimeApplier::Limits limits;
    // A JSON null counts as an empty object, which `Parse` then reports as none.
    if (document.IsNull()) {
        return limits;
    }
    for (const auto& [name, seconds] : document.Members()) {
        const std::optional<int> levelID = engine::text::Parse<int>(engine::text::Trim(name));
        if (!levelID) {
            // The dereference below relies on `Fail` not returning.
            seconds.Fail("expected a level number as the name");
        }
        limits[*levelID] = engine::Read<float>(seconds);
    }
    return limits;
}

}  // namespace

std::optional<LevelTimeApplier::Limits> LevelTimeApplier::Parse(std::string_view json) {
    if (engine::text::IsBlank(json)) {
        return std::nullopt;
    }
    try {
        const Limits limits = ReadLimits(engine::JsonNode::Parse(json, "IngameTimeJson"));
        return limits.empty() ? std::nullopt : std::optional(limits);
    } catch (const engine::ContentError& error) {
        Log::Error("[LevelTimeApplier] Parse JSON thất bại: {}", error.what());
        return std::nullopt;
    }
}

void LevelTimeApplier::ApplyToLevel(const LevelDataSO* level, const std::optional<Limits>& limits) {
    if (level != nullptr && limits && limits->contains(level->levelID)) {
        // The write goes to the level object itself, not to a copy, so whoever shares it sees the
        // new limit.
        level->timeLimit = limits->at(level->levelID);
    }
}

}  // namespace game
