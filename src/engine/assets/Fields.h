// A record or component lists its authored fields once, in `Describe`; that list loads, checks and copies it:
//
//     void Card::Describe(engine::Fields& fields) {
//         fields("flipSeconds", _flipSeconds);
//         fields.Required("renderer", _renderer);
//     }
//
// An enumeration is made loadable by a function beside it:
//
//     constexpr auto EnumNames(Side) { return engine::Names<Side>({{"Left", Side::Left}, {"Right", Side::Right}}); }
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/JsonNode.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Fields;

/// While objects are cloned: the copy of each original.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// How a field's type is read and, where assignment will not do, copied. Specialise it for a new kind of value.
template <class T>
struct Codec;

template <class T>
void Read(const JsonNode& node, T& value) {
    Codec<T>::Read(node, value);
}

template <class T>
T Read(const JsonNode& node) {
    T value{};
    Read(node, value);
    return value;
}

template <class T>
void CopyField(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Copy(from, to, clones); }) {
        Codec<T>::Copy(from, to, clones);
    } else {
        to = from;
    }
}

/// What `Describe` is handed. It either fills the fields from a JSON object or notes where they are, for a copy.
class Fields {
public:
    /// A field that keeps its default when it is left out.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (_sources.empty()) {
            _noted.push_back({&value, [](const void* from, void* to, const CloneMap& clones) {
                                  CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), clones);
                              }});
        } else if (const std::optional<JsonNode> node = Take(name)) {
            Read(*node, value);
        }
    }

    /// A field that must be written, and not as null.
    template <class T>
    void Required(std::string_view name, T& value) {
        Demand(name);
        (*this)(name, value);
    }

    /// Fails the load, naming the record, unless the values read so far make sense.
    void Check(bool holds, std::string_view complaint) const;

    /// Reads the fields of `source`, or of several objects of which the last to have a field gives its value.
    explicit Fields(const JsonNode& source) : _sources{source} {}
    explicit Fields(std::vector<JsonNode> sources) : _sources(std::move(sources)) {}

    /// A member that the caller reads itself.
    std::optional<JsonNode> Take(std::string_view name);

    /// Fails for a member that nobody asked for.
    void RejectUnknown() const;

    /// Copies every described field. References to objects in `clones` lead to their copies afterwards.
    template <Described T>
    static void Copy(const T& from, T& to, const CloneMap& clones) {
        Fields originals;
        Fields copies;
        const_cast<T&>(from).Describe(originals);  // Noting where the fields are changes nothing.
        to.Describe(copies);
        for (std::size_t i = 0; i < originals._noted.size(); ++i) {
            originals._noted[i].copy(originals._noted[i].address, copies._noted[i].address, clones);
        }
    }

private:
    struct Noted {
        void* address;
        void (*copy)(const void* from, void* to, const CloneMap& clones);
    };

    Fields() = default;
    void Demand(std::string_view name);

    std::vector<JsonNode> _sources;  ///< Empty while noting.
    std::vector<std::string_view> _asked;
    std::vector<Noted> _noted;
};

template <class Enum>
using EnumName = std::pair<std::string_view, Enum>;

template <class Enum, std::size_t Count>
constexpr std::array<EnumName<Enum>, Count> Names(const EnumName<Enum> (&names)[Count]) {  // NOLINT(*-c-arrays)
    return std::to_array(names);
}

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T member) {
    EnumNames(member);
};

template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum member) {
    for (const auto& [name, candidate] : EnumNames(member)) {
        if (candidate == member) {
            return name;
        }
    }
    return "?";
}

/// The members' names, as a complaint lists them: "Left, Right".
template <NamedEnum Enum>
std::string EnumChoices() {
    std::string choices;
    for (const auto& [name, member] : EnumNames(Enum{})) {
        choices.append(choices.empty() ? "" : ", ").append(name);
    }
    return choices;
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view wanted) {
    for (const auto& [name, member] : EnumNames(Enum{})) {
        if (name == wanted) {
            return member;
        }
    }
    return std::nullopt;
}

void ReadPlain(const JsonNode& node, bool& value);
void ReadPlain(const JsonNode& node, int& value);
void ReadPlain(const JsonNode& node, std::int64_t& value);
void ReadPlain(const JsonNode& node, float& value);
void ReadPlain(const JsonNode& node, double& value);
void ReadPlain(const JsonNode& node, std::string& value);
void ReadPlain(const JsonNode& node, Vec2& value);
void ReadPlain(const JsonNode& node, Vec3& value);  ///< With two numbers, z stays.
void ReadPlain(const JsonNode& node, Color& value);

template <class T>
concept Plain = requires(const JsonNode& node, T& value) {
    ReadPlain(node, value);
};

template <Plain T>
struct Codec<T> {
    static void Read(const JsonNode& node, T& value) { ReadPlain(node, value); }
};

template <NamedEnum Enum>
struct Codec<Enum> {
    static void Read(const JsonNode& node, Enum& value) {
        const std::optional<Enum> member = EnumNamed<Enum>(node.AsText());
        if (!member) {
            node.Fail(fmt::format("\"{}\" is not one of {}", node.AsText(), EnumChoices<Enum>()));
        }
        value = *member;
    }
};

template <Described Record>
struct Codec<Record> {
    static void Read(const JsonNode& node, Record& record) {
        Fields fields(node);
        record.Describe(fields);
        fields.RejectUnknown();
    }

    static void Copy(const Record& from, Record& to, const CloneMap& clones) {
        if constexpr (std::is_copy_assignable_v<Record>) {
            to = from;  // Also what the record works out from its fields.
        }
        Fields::Copy(from, to, clones);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const JsonNode& node, std::vector<T>& list) {
        const std::vector<JsonNode> elements = node.Elements();
        // Sized first: references within the elements are filled in later, by address.
        list = std::vector<T>(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            engine::Read(elements[i], list[i]);
        }
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            CopyField(from[i], to[i], clones);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const JsonNode& node, std::optional<T>& value) {
        if (node.IsNull()) {
            value.reset();
        } else {
            engine::Read(node, value.emplace());
        }
    }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        if (from) {
            CopyField(*from, to.emplace(), clones);
        } else {
            to.reset();
        }
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(const JsonNode& node, Map& map) {
        for (const auto& [name, member] : node.Members()) {
            engine::Read(member, map[name]);
        }
    }

    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [name, value] : from) {
            CopyField(value, to[name], clones);
        }
    }
};

}  // namespace engine
