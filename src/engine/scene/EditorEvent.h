#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/ComponentType.h"

namespace engine {

/// One authored call: {"target": "@Door", "method": "Open"}, with an "argument" if the method takes one. Every object
/// has the method "SetActive"; the others are those that its components register.
struct AuthoredCall {
    Ref<Object> target;
    std::string method;
    MethodArgument argument;

    /// Does nothing once the target is gone.
    void operator()() const;
};

template <>
struct Codec<AuthoredCall> {
    static void Read(const JsonNode& node, AuthoredCall& call);
    static void Copy(const AuthoredCall& from, AuthoredCall& to, const CloneMap& clones);
};

/// An event whose first listeners are authored, as a list of calls; code may subscribe after them.
template <class... Args>
class EditorEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        for (const AuthoredCall& call : _calls) {
            call();
        }
        Event<Args...>::Raise(args...);
    }

    [[nodiscard]] const std::vector<AuthoredCall>& calls() const { return _calls; }

private:
    friend struct Codec<EditorEvent>;
    std::vector<AuthoredCall> _calls;
};

template <class... Args>
struct Codec<EditorEvent<Args...>> {
    static void Read(const JsonNode& node, EditorEvent<Args...>& event) { engine::Read(node, event._calls); }

    static void Copy(const EditorEvent<Args...>& from, EditorEvent<Args...>& to, const CloneMap& clones) {
        CopyField(from._calls, to._calls, clones);
    }
};

}  // namespace engine
