/*
 * Stores the latest debug overlay per world and keeps its object across scenes; ConfigShowDebug
 * then sets the object's active state from KeepObject, and switches it off while there is none.
 */
#include "services/project/KeepObjectDebug.h"

#include "services/project/KeepObject.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<KeepObjectDebug>("KeepObjectDebug");

}  // namespace

KeepObjectDebug* KeepObjectDebug::instance() { return PerWorld<Ref<KeepObjectDebug>>().get(); }

void KeepObjectDebug::OnCreated() {
    PerWorld<Ref<KeepObjectDebug>>() = this;
    object().KeepAcrossScenes();
}

void KeepObjectDebug::ConfigShowDebug() {
    const KeepObject* root = KeepObject::Instance();
    object().SetActive(root != nullptr && root->IsDebugEnabled());
}

}  // namespace game
