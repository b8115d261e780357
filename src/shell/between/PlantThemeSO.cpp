/*
 * Binds a plant theme's settings to named fields, then checks that the two burst templates can be
 * played.
 */
#include "shell/between/PlantThemeSO.h"

#include "engine/particles/ParticleEmitter.h"

namespace game {
namespace {

// An empty template passes, since both effects may be left out; a set one must carry its emitter
// on the root object.
void CheckEffect(const engine::Fields& fields, const engine::TemplateRef& effect, std::string_view name) {
    fields.Check(!effect || effect->root().GetComponent<engine::ParticleEmitter>() != nullptr,
                 fmt::format("{} has no ParticleEmitter on its root", name));
}

}  // namespace

void PlantThemeSO::Describe(engine::Fields& fields) {
    fields("themeName", themeName);
    fields("themeID", themeID);
    fields("startLevelIndex", startLevelIndex);
    fields("endLevelIndex", endLevelIndex);
    fields("budAnimConfigs", budAnimConfigs);
    fields("vfxPrefab", vfxPrefab);
    fields("vfxOffsets", vfxOffsets);
    fields("finalVFXPrefab", finalVFXPrefab);
    fields("finalVFXPosition", finalVFXPosition);
    fields("bloomHoldDuration", bloomHoldDuration);
    fields("defaultSkeleton", defaultSkeleton);
    // Checked after the binding above, so that the checks see whatever templates it has filled in.
    CheckEffect(fields, vfxPrefab, "vfxPrefab");
    CheckEffect(fields, finalVFXPrefab, "finalVFXPrefab");
}

}  // namespace game
