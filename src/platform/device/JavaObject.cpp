/*
 * Looks up methods and fields by name for the typed templates in the header, and turns a failed
 * lookup into the matching Java error.
 */
#include "platform/device/JavaObject.h"

#include <fmt/core.h>

namespace platform {

JavaObject& JavaObject::Set(std::string field, JavaValue value) {
    _fields[std::move(field)] = std::move(value);
    return *this;
}

JavaValue JavaObject::Invoke(std::string_view method, const Arguments& arguments) const {
    const auto found = _methods.find(method);
    // A name has one method, without overloads, so a wrong argument count fails like an unknown
    // name. This also keeps Apply from reading past the arguments.
    if (found == _methods.end() || found->second.arity != arguments.size()) {
        throw JavaException(
            fmt::format("java.lang.NoSuchMethodError: {}.{} with {} arguments", _className, method, arguments.size()));
    }
    return found->second.body(arguments);
}

const JavaValue& JavaObject::Field(std::string_view field) const {
    const auto found = _fields.find(field);
    if (found == _fields.end()) {
        throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", _className, field));
    }
    return found->second;
}

}  // namespace platform
