#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace engine {

// Both build objects outside any world, on any thread, and throw `ContentError`.

/// The object that a template file describes.
std::unique_ptr<Object> ReadTemplate(Assets& assets, const std::string& path);

/// An object whose children are the objects of a scene file.
std::unique_ptr<Object> ReadScene(Assets& assets, const std::string& path);

}  // namespace engine
