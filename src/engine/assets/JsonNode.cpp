/*
 * Parses JSON text into one shared document and hands out nodes, each holding a share of that
 * document and a pointer to one value inside it. Reading starts at `Parse` and goes down through
 * `Find`, `Get`, `Elements` and `Members`, whose nodes keep the whole document alive. The typed
 * accessors check the type through `Expect`; a mismatch ends in `Fail`, which throws with the
 * place that `Located` works out.
 */
#include "engine/assets/JsonNode.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Nodes point straight into `root`, so it must neither change nor move once the first node exists.
struct JsonNode::Document {
    Json root;
    std::string file;
    Assets* assets;
    Linker* linker;
};

namespace {

/// Whatever reads a document recurses as deep as the document goes.
constexpr int MaxDepth = 64;

/// The way from `from` down to `value`, as in ".pieces[2].size". Searched for only when there is a complaint.
std::optional<std::string> FieldPath(const Json& from, const Json* value) {
    // Compares addresses, not contents: an equal value elsewhere in the document is no match.
    if (&from == value) {
        return "";
    }
    // nlohmann iterates over a lone value as if it held itself, so without this check the search
    // would never end.
    if (!from.is_structured()) {
        return std::nullopt;
    }
    for (const auto& item : from.items()) {
        if (const auto rest = FieldPath(item.value(), value)) {
            // The path is put together on the way back up: "", ".size", "[2].size",
            // ".pieces[2].size".
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file, std::string_view shownAs) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw ContentError(fmt::format("{}: no such file", shownAs));
    }
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw ContentError(fmt::format("{}: the file cannot be read", shownAs));
    }
    std::ostringstream bytes;
    // An empty file sets the fail bit on `bytes`, which is not checked; the result is then an
    // empty text.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

JsonNode JsonNode::Parse(std::string_view text, std::string file, Assets* assets, Linker* linker) {
    const auto limitDepth = [&file](int depth, Json::parse_event_t, const Json&) {
        // Runs while the text is still being parsed, so the throw cuts the parser short. A
        // `ContentError` is no `Json::exception` and passes the catch below unchanged.
        if (depth > MaxDepth) {
            throw ContentError(fmt::format("{}: nested too deeply", file));
        }
        return true;
    };
    Json root;
    try {
        root = Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        // The parser goes on to quote what it read last, which in a settings file could be a key.
        const std::string_view message = error.what();
        throw ContentError(fmt::format("{}: not valid JSON: {}", file, message.substr(0, message.find("; last read"))));
    }
    const auto document = std::make_shared<Document>(Document{std::move(root), std::move(file), assets, linker});
    // The reference must be to the root in its final place, not to the local one that was moved
    // from.
    return {document, document->root};
}

bool JsonNode::IsNull() const { return _value->is_null(); }
bool JsonNode::IsBool() const { return _value->is_boolean(); }
bool JsonNode::IsNumber() const { return _value->is_number(); }
bool JsonNode::IsText() const { return _value->is_string(); }
bool JsonNode::IsList() const { return _value->is_array(); }

bool JsonNode::AsBool() const {
    Expect(IsBool(), "true or false");
    return _value->get<bool>();
}

std::int64_t JsonNode::AsInteger() const {
    // A number written as 1.0, or one that does not fit in 64 bits, is stored as floating point
    // and is refused here.
    Expect(_value->is_number_integer(), "a whole number");
    // The parser stores whole numbers without a sign as unsigned, up to 2^64 - 1; those above 2^63
    // - 1 would turn negative in the conversion.
    if (_value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>())) {
        Fail("the number is too large");
    }
    return _value->get<std::int64_t>();
}

double JsonNode::AsNumber() const {
    Expect(IsNumber(), "a number");
    return _value->get<double>();
}

const std::string& JsonNode::AsText() const {
    Expect(IsText(), "a text");
    // Points into the document, so it is good only while some node of that document lives.
    return _value->get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Elements() const {
    Expect(IsList(), "a list");
    std::vector<JsonNode> elements;
    elements.reserve(_value->size());
    for (const Json& element : *_value) {
        elements.push_back({_document, element});
    }
    return elements;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    Expect(_value->is_object(), "an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        members.emplace_back(name, JsonNode(_document, value));
    }
    return members;
}

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
    Expect(_value->is_object(), "an object");
    // A member whose value is null is found like any other; only an absent name gives none.
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>()) {
        if (key == name) {
            return JsonNode(_document, value);
        }
    }
    return std::nullopt;
}

JsonNode JsonNode::Get(std::string_view name) const {
    std::optional<JsonNode> member = Find(name);
    if (!member) {
        Fail(fmt::format("the field \"{}\" is missing", name));
    }
    return *member;
}

std::string JsonNode::AsAssetPath() const {
    namespace fs = std::filesystem;
    const fs::path written = AsText();
    const fs::path path =
        (written.is_absolute() ? written.relative_path() : fs::path(_document->file).parent_path() / written)
            .lexically_normal();
    // Normalising works on the text alone and leaves ".." only at the front, so the first part
    // tells. In "levels/004/level.json", "../b.svg" becomes "levels/b.svg", while "../../../b.svg"
    // becomes "../b.svg" and is refused. "/" leaves an empty path, which has no first part to look
    // at.
    if (path.empty() || *path.begin() == "..") {
        Fail(fmt::format("\"{}\" is not a path within the content folder", AsText()));
    }
    return path.generic_string();
}

std::string JsonNode::Located(std::string_view complaint) const {
    std::string field = FieldPath(_document->root, _value).value_or("");
    if (field.starts_with('.')) {
        field.erase(0, 1);
    }
    return fmt::format("{}: {}{}{}", _document->file, field, field.empty() ? "" : ": ", complaint);
}

void JsonNode::Fail(std::string_view complaint) const { throw ContentError(Located(complaint)); }

void JsonNode::Warn(std::string_view complaint) const { Log::Write(LogLevel::Warning, Located(complaint)); }

Assets& JsonNode::assets() const {
    if (_document->assets == nullptr) {
        Fail("this file cannot name an asset");
    }
    return *_document->assets;
}

Linker& JsonNode::linker() const {
    if (_document->linker == nullptr) {
        Fail("only a scene or a template can name an object");
    }
    return *_document->linker;
}

void JsonNode::Expect(bool holds, std::string_view kind) const {
    if (!holds) {
        Fail(fmt::format("expected {}, found {}", kind, _value->type_name()));
    }
}

}  // namespace engine
