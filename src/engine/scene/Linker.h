#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Object.h"

namespace engine {

/// Fills in the references of a scene or template once all of its objects exist.
///
/// "@Name" is the nearest object of that name: it is looked for from the referring object down, then from its parent
/// down, and so on; two matches equally near are an error. "@A/B" is the B below that A, and "@" the object itself.
class Linker {
public:
    using Link = std::function<void(Object& target)>;

    /// Says whose fields are read next.
    void SetReferrer(Object& referrer) { _referrer = &referrer; }

    /// Has `link` called with the object that `reference` names.
    void Defer(const JsonNode& reference, Link link);

    void Resolve();

private:
    struct Deferred {
        JsonNode reference;
        Object* referrer;
        Link link;
    };

    Object* _referrer = nullptr;
    std::vector<Deferred> _deferred;
};

/// A reference to an object, its transform or one of its components.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const JsonNode& node, Ref<T>& ref) {
        if (node.IsNull()) {
            return;
        }
        node.linker().Defer(node, [node, &ref](Object& target) {
            if constexpr (std::is_same_v<T, Object>) {
                ref = target;
            } else if constexpr (std::is_same_v<T, Transform>) {
                ref = target.transform();
            } else if (ref = target.GetComponent<T>(); !ref) {
                node.Fail(fmt::format("\"{}\" has no {}", target.name, TypeName(typeid(T))));
            }
        });
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
        const auto clone = clones.find(from.get());
        to = clone != clones.end() ? Ref<T>(static_cast<T*>(clone->second)) : from;
    }
};

}  // namespace engine
