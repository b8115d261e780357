#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class JavaObject;

/// Null is Java's null. An object is released with its last handle.
using JavaRef = std::shared_ptr<JavaObject>;

/// The first alternative is both `void` and `null`.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string, JavaRef>;

/// What a call through the bridge throws. The text starts with the name of the Java exception.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object or a class on the other side of the bridge: methods and fields found by name.
///
///     banner->Define("setAutoReload", [](bool on) { ... });
///     banner->Call("setAutoReload", true);
class JavaObject {
public:
    explicit JavaObject(std::string className) : _className(std::move(className)) {}

    [[nodiscard]] const std::string& className() const { return _className; }

    /// Ask for a `JavaValue` where a text may be null.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const {
        [[maybe_unused]] const JavaValue result = Invoke(method, {JavaValue(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<Result>) {
            return As<Result>(result);
        }
    }

    template <class Result>
    [[nodiscard]] Result Get(std::string_view field) const {
        return As<Result>(Field(field));
    }

    /// Adds or replaces a method. Its parameters and result are alternatives of `JavaValue`, or that itself.
    template <class Function>
    JavaObject& Define(std::string method, Function body) {
        _methods[std::move(method)] = Adapt(std::function(std::move(body)));
        return *this;
    }

    JavaObject& Set(std::string field, JavaValue value);

private:
    using Arguments = std::vector<JavaValue>;

    struct Method {
        std::size_t arity = 0;
        std::function<JavaValue(const Arguments&)> body;
    };

    template <class T>
    static T As(const JavaValue& value) {
        if constexpr (std::is_same_v<T, JavaValue>) {
            return value;
        } else {
            if (const T* held = std::get_if<T>(&value)) {
                return *held;
            }
            if (std::is_arithmetic_v<T> || !std::holds_alternative<std::monostate>(value)) {
                throw JavaException("java.lang.ClassCastException: a value has another type");
            }
            return {};
        }
    }

    template <class Result, class... Parameters>
    static Method Adapt(std::function<Result(Parameters...)> body) {
        return {sizeof...(Parameters), [body = std::move(body)](const Arguments& arguments) {
                    return Apply(body, arguments, std::index_sequence_for<Parameters...>{});
                }};
    }

    template <class Result, class... Parameters, std::size_t... Index>
    static JavaValue Apply(const std::function<Result(Parameters...)>& body,
                           [[maybe_unused]] const Arguments& arguments, std::index_sequence<Index...> /*positions*/) {
        if constexpr (std::is_void_v<Result>) {
            body(As<std::remove_cvref_t<Parameters>>(arguments[Index])...);
            return {};
        } else {
            return body(As<std::remove_cvref_t<Parameters>>(arguments[Index])...);
        }
    }

    JavaValue Invoke(std::string_view method, const Arguments& arguments) const;  // NOLINT(modernize-use-nodiscard)
    [[nodiscard]] const JavaValue& Field(std::string_view field) const;

    std::string _className;
    std::map<std::string, Method, std::less<>> _methods;
    std::map<std::string, JavaValue, std::less<>> _fields;
};

inline JavaRef MakeJavaObject(std::string className) { return std::make_shared<JavaObject>(std::move(className)); }

}  // namespace platform
