// Files that have only to load. That also loads all that they name or include.
#include "check-content/Check.h"
#include "engine/scene/ObjectReader.h"

namespace check {
namespace {

using engine::Assets;

void LoadScene(Assets& assets, const std::string& path) { engine::ReadScene(assets, path); }

template <class Asset>
void Load(Assets& assets, const std::string& path) {
    assets.Load<Asset>(path);
}

const auto scenes = ForFiles(".scene.json", &LoadScene);
const auto templates = ForFiles(".template.json", &Load<engine::Template>);
const auto skeletons = ForFiles(".skeleton.json", &Load<engine::SkeletonData>);

}  // namespace
}  // namespace check
