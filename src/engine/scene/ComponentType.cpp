/*
 * Maps a component's registered name and its C++ type to one shared ComponentInfo, and finds
 * methods by name on a live object. FindMethod goes from each component's type to its method
 * table; SendMessage adds the check of the argument.
 */
#include "engine/scene/ComponentType.h"

#include "engine/scene/Hierarchy.h"

namespace engine {
namespace {

struct Table {
    std::map<std::string, ComponentInfo, std::less<>> byName;
    std::map<std::type_index, const ComponentInfo*> byType;
};

// Built on first use, because registrations run as static initialisers of other source files, in
// no fixed order.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

ComponentInfo& ComponentInfo::Register(std::string name, std::type_index type) {
    // Map entries keep their address as others are added, so the pointers kept in `byType` and in
    // ComponentType stay valid.
    ComponentInfo& info = TheTable().byName[std::move(name)];
    TheTable().byType[type] = &info;
    return info;
}

const ComponentInfo* ComponentInfo::Named(std::string_view name) {
    const auto found = TheTable().byName.find(name);
    return found != TheTable().byName.end() ? &found->second : nullptr;
}

const ComponentInfo* ComponentInfo::Of(const Component& component) {
    // This is the dynamic type: a subclass that is not registered itself is not found through its
    // base.
    const auto found = TheTable().byType.find(typeid(component));
    return found != TheTable().byType.end() ? found->second : nullptr;
}

std::pair<Component*, const MethodInfo*> FindMethod(const Object& object, std::string_view method) {
    for (const auto& component : object.components()) {
        if (const ComponentInfo* info = ComponentInfo::Of(*component)) {
            if (const auto found = info->methods.find(method); found != info->methods.end()) {
                return {component.get(), &found->second};
            }
        }
    }
    return {};
}

bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    if (const Object* object = FindObject(objectName)) {
        const auto [component, info] = FindMethod(*object, method);
        const MethodArgument argument = text;
        // Kind 0 takes nothing and ignores the text, which has index 3. A method that takes a
        // number has kind 2, so it is not called and the warning follows.
        if (component != nullptr && (info->argumentKind == 0 || info->argumentKind == argument.index())) {
            info->call(*component, argument);
            return true;
        }
    }
    Log::Warning(R"(The message "{}" found no receiver on "{}")", method, objectName);
    return false;
}

}  // namespace engine
