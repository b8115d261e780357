/*
 * Reads a method call authored in JSON, checks it once its target is known, and runs it on demand.
 * The argument's kind follows from its JSON type, while the method can be checked only when the
 * linker supplies the target, whose components decide what exists. Running the call looks the
 * method up by name again.
 */
#include "engine/scene/EditorEvent.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view SetActive = "SetActive";

MethodArgument ReadArgument(const std::optional<JsonNode>& node) {
    if (!node) {
        return {};
    }
    if (node->IsBool()) {
        return node->AsBool();
    }
    return node->IsNumber() ? MethodArgument(node->AsNumber()) : MethodArgument(node->AsText());
}

void CheckAgainstTarget(const JsonNode& node, const AuthoredCall& call) {
    // SetActive belongs to the object and not to a component, so it is handled apart here and in
    // the call operator.
    std::size_t wanted = MethodArgument(true).index();
    if (call.method != SetActive) {
        const MethodInfo* info = FindMethod(*call.target, call.method).second;
        if (info == nullptr) {
            node.Fail(fmt::format(R"("{}" has no method "{}")", call.target->name, call.method));
        }
        wanted = info->argumentKind;
    }
    // A method that takes a number wants index 2; an authored "5" in quotes is a text, index 3,
    // and fails. `Kinds` must keep the order of the alternatives in MethodArgument.
    if (call.argument.index() != wanted) {
        constexpr std::array Kinds{"no argument", "true or false", "a number", "a text"};
        node.Fail(fmt::format("\"{}\" takes {}", call.method, Kinds[wanted]));
    }
}

}  // namespace

void AuthoredCall::operator()() const {
    if (!target) {
        return;
    }
    if (method == SetActive) {
        target->SetActive(std::get<bool>(argument));
    } else if (const auto [component, info] = FindMethod(*target, method); component != nullptr) {
        info->call(*component, argument);
    }
}

void Codec<AuthoredCall>::Read(const JsonNode& node, AuthoredCall& call) {
    Fields fields(node);
    fields.Required("method", call.method);
    call.argument = ReadArgument(fields.Take("argument"));
    // Taken only so that RejectUnknown accepts the key; the linker gets it from the node below.
    fields.Take("target");
    fields.RejectUnknown();
    // Holds `call` by reference, so it must not move before the linker has run this.
    node.linker().Defer(node.Get("target"), [node, &call](Object& target) {
        call.target = target;
        CheckAgainstTarget(node, call);
    });
}

void Codec<AuthoredCall>::Copy(const AuthoredCall& from, AuthoredCall& to, const CloneMap& clones) {
    to = from;
    CopyField(from.target, to.target, clones);
}

}  // namespace engine
