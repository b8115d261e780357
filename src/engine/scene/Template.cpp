/*
 * Copies a tree of objects in two passes. CopyShape first builds the objects with fresh components
 * and notes each original with its copy in a CloneMap; AddCopy then copies the fields with the
 * full map at hand and gives the tree to the current world's hierarchy. The Instantiate overloads
 * wake the copy last, once it is placed.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectReader.h"

namespace engine {
namespace {

/// The tree with fresh components; their fields follow once every copy is known.
std::unique_ptr<Object> CopyShape(const Object& original, CloneMap& clones) {
    auto copy = std::make_unique<Object>(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(original.activeSelf());
    copy->transform().SetLocalPosition(original.transform().localPosition());
    copy->transform().SetLocalRotation(original.transform().localRotation());
    copy->transform().SetLocalScale(original.transform().localScale());
    // Object, transform and component each get an entry, so that a reference to any of them can be
    // led to its copy.
    clones[&original] = copy.get();
    clones[&original.transform()] = &copy->transform();

    for (const auto& component : original.components()) {
        const Component& source = *component;
        const ComponentInfo* info = ComponentInfo::Of(source);
        // The throw comes before the hierarchy has adopted anything, and unwinding frees the
        // half-built copy.
        if (info == nullptr) {
            throw std::logic_error(TypeName(typeid(source)) + " cannot be copied: it is not registered");
        }
        Component& fresh = copy->Attach(info->make());
        fresh.SetEnabled(source.enabled());
        clones[&source] = &fresh;
    }
    for (const auto& child : original.children()) {
        copy->Adopt(CopyShape(*child, clones));
    }
    return copy;
}

Object& AddCopy(const Object& original, Object* parent) {
    CloneMap clones;
    std::unique_ptr<Object> copy = CopyShape(original, clones);
    // Needs the finished map: a field may refer to a component further down the tree, which has no
    // copy until CopyShape returns.
    for (const Component* source : original.GetComponentsInChildren<Component>(Among::All)) {
        Fields::Copy(*source, *static_cast<Component*>(clones.at(source)), clones);
    }
    return CurrentWorld().hierarchy().Adopt(std::move(copy), parent);
}

}  // namespace

AssetRef<Template> Template::Load(Assets& assets, const std::string& path) {
    return std::make_shared<Template>(ReadTemplate(assets, path));
}

Object& Instantiate(const Object& original, Object* parent) {
    Object& copy = AddCopy(original, parent);
    copy.Wake();
    return copy;
}

Object& Instantiate(const Template& original, Object* parent) { return Instantiate(original.root(), parent); }

Object& Instantiate(const Template& original, Vec3 position, Object* parent) {
    Object& copy = AddCopy(original.root(), parent);
    // Comes after the adoption, since world placement is stored relative to the parent: under an
    // unturned, unscaled parent at x = 5, a position of x = 7 becomes a local x of 2. The
    // original's scale is kept.
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(0);
    copy.Wake();
    return copy;
}

}  // namespace engine
