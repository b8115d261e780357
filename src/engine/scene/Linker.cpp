/*
 * Turns written references into objects in two steps: Defer checks the leading @ and stores the
 * link with the current referrer, and Resolve later searches the tree and hands each link its
 * target. The search widens from the referrer to one ancestor after another and ends at the first
 * scope with a match.
 */
#include "engine/scene/Linker.h"

#include "engine/base/Text.h"

namespace engine {
namespace {

void CollectBelow(const Object& scope, std::string_view name, std::vector<Object*>& found) {
    for (const auto& child : scope.children()) {
        if (child->name == name) {
            found.push_back(child.get());
        }
        CollectBelow(*child, name, found);
    }
}

std::vector<Object*> Matches(Object& scope, const std::vector<std::string>& names) {
    std::vector<Object*> found;
    // A scope that bears the first name itself is the sole candidate for it; those below it are
    // not considered.
    if (scope.name == names.front()) {
        found.push_back(&scope);
    } else {
        CollectBelow(scope, names.front(), found);
    }
    for (std::size_t i = 1; i < names.size(); ++i) {
        // The exchange empties the list, so that after each step it holds only matches for the
        // latest name.
        for (const Object* above : std::exchange(found, {})) {
            CollectBelow(*above, names[i], found);
        }
    }
    return found;
}

Object& Lookup(const JsonNode& reference, Object& referrer) {
    const std::string& written = reference.AsText();
    if (written == "@") {
        return referrer;
    }
    const std::vector<std::string> names = text::Split(written.substr(1), '/');
    for (Object* scope = &referrer; scope != nullptr; scope = scope->parent()) {
        const std::vector<Object*> found = Matches(*scope, names);
        if (found.size() > 1) {
            reference.Fail(fmt::format("\"{}\" could be any of {} objects", written, found.size()));
        }
        if (!found.empty()) {
            return *found.front();
        }
    }
    reference.Fail(fmt::format("there is no object \"{}\"", written));
}

}  // namespace

void Linker::Defer(const JsonNode& reference, Link link) {
    if (!reference.AsText().starts_with('@')) {
        reference.Fail("expected an object's name after an @");
    }
    _deferred.push_back({reference, _referrer, std::move(link)});
}

void Linker::Resolve() {
    // The list is taken out first, so links deferred by a callback neither disturb this loop nor
    // run in it.
    for (const Deferred& deferred : std::exchange(_deferred, {})) {
        deferred.link(Lookup(deferred.reference, *deferred.referrer));
    }
}

}  // namespace engine
