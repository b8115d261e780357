// Makes a component known to scenes and templates. In its source file:
//
//     const auto registered = engine::ComponentType<Door>("Door").Method("Open", &Door::Open);
//
// A method is what an editor event or a message may call. It takes nothing, or one flag, number or text.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

#include "engine/assets/Assets.h"
#include "engine/scene/Linker.h"
#include "engine/scene/Object.h"

namespace engine {

using MethodArgument = std::variant<std::monostate, bool, double, std::string>;

struct MethodInfo {
    std::size_t argumentKind;  ///< The alternative of `MethodArgument` that it takes.
    std::function<void(Component&, const MethodArgument&)> call;
};

/// What the engine knows of a kind of component. The table is filled before `main` and only read afterwards.
struct ComponentInfo {
    std::unique_ptr<Component> (*make)() = nullptr;
    std::map<std::string, MethodInfo, std::less<>> methods;

    static ComponentInfo& Register(std::string name, std::type_index type);
    static const ComponentInfo* Named(std::string_view name);
    static const ComponentInfo* Of(const Component& component);
};

template <class T>
class ComponentType {
public:
    explicit ComponentType(std::string name) : _info(&ComponentInfo::Register(std::move(name), typeid(T))) {
        _info->make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// `method` is a member function, or a function that takes the component first.
    template <class Function>
    ComponentType Method(std::string name, Function method) const {
        if constexpr (std::is_invocable_v<Function, T&>) {
            _info->methods[std::move(name)] = {0, [method](Component& target, const MethodArgument&) {
                                                   std::invoke(method, static_cast<T&>(target));
                                               }};
        } else {
            AddWithArgument(std::move(name), method, static_cast<decltype(ParameterOf(method))*>(nullptr));
        }
        return *this;
    }

private:
    template <class Result, class Base, class Parameter>
    static std::remove_cvref_t<Parameter> ParameterOf(Result (Base::*)(Parameter));
    template <class Result, class Base, class Parameter>
    static std::remove_cvref_t<Parameter> ParameterOf(Result (*)(Base&, Parameter));

    template <class Function, class Parameter>
    void AddWithArgument(std::string name, Function method, Parameter* /*type*/) const {
        using Stored = std::conditional_t<std::is_same_v<Parameter, bool>, bool,
                                          std::conditional_t<std::is_arithmetic_v<Parameter>, double, std::string>>;
        _info->methods[std::move(name)] = {
            MethodArgument(Stored{}).index(), [method](Component& target, const MethodArgument& argument) {
                std::invoke(method, static_cast<T&>(target), static_cast<Parameter>(std::get<Stored>(argument)));
            }};
    }

    ComponentInfo* _info;
};

/// Calls `method` on the first active object called `objectName`, with the text if the method takes one. Without such
/// an object or method it logs a warning and answers false.
bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

/// The first of the object's components that has the method, with that method; two nulls when none has.
std::pair<Component*, const MethodInfo*> FindMethod(const Object& object, std::string_view method);

}  // namespace engine
