#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace engine {

/// An authored object that lives outside any world and is there to be copied.
class Template {
public:
    explicit Template(std::unique_ptr<Object> root) : _root(std::move(root)) {}

    static AssetRef<Template> Load(Assets& assets, const std::string& path);

    [[nodiscard]] const Object& root() const { return *_root; }
    [[nodiscard]] const std::string& name() const { return _root->name; }

private:
    std::unique_ptr<Object> _root;
};

using TemplateRef = AssetRef<Template>;

/// A copy of `original` and all below it, with its name and local placement, as the last child of `parent` or as a
/// root. Described fields are copied, and references within the tree lead to the copies. What is active is created
/// before this returns.
Object& Instantiate(const Object& original, Object* parent = nullptr);
Object& Instantiate(const Template& original, Object* parent = nullptr);

/// The same, standing unturned at a world position by the time its components are created.
Object& Instantiate(const Template& original, Vec3 position, Object* parent = nullptr);

}  // namespace engine
