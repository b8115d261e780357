#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Assets;
class Linker;

/// Authored or configured data is wrong. The message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole file; a `ContentError` that calls it `shownAs` when it cannot be read.
std::string ReadFile(const std::filesystem::path& file, std::string_view shownAs);

/// A value in a JSON document that knows where it stands, so that every complaint names the file and the field. Each
/// accessor throws `ContentError` for a value of another type.
class JsonNode {
public:
    /// `file` is the document's name in messages and the base of relative asset paths. Without `assets` the document
    /// can name no asset; without `linker`, no object.
    static JsonNode Parse(std::string_view text, std::string file, Assets* assets = nullptr, Linker* linker = nullptr);

    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] bool IsBool() const;
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsText() const;
    [[nodiscard]] bool IsList() const;

    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int64_t AsInteger() const;
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] const std::string& AsText() const;
    [[nodiscard]] std::vector<JsonNode> Elements() const;

    /// An object's members, in the file's order.
    [[nodiscard]] std::vector<std::pair<std::string, JsonNode>> Members() const;
    [[nodiscard]] std::optional<JsonNode> Find(std::string_view name) const;
    [[nodiscard]] JsonNode Get(std::string_view name) const;

    /// The text as a path from the content folder: "/a/b.svg" starts there, "b.svg" beside this file.
    [[nodiscard]] std::string AsAssetPath() const;

    [[noreturn]] void Fail(std::string_view complaint) const;

    /// Logs a warning that names the file and the field, for a value that is read all the same.
    void Warn(std::string_view complaint) const;

    [[nodiscard]] const nlohmann::ordered_json& json() const { return *_value; }
    [[nodiscard]] Assets& assets() const;
    [[nodiscard]] Linker& linker() const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : _document(std::move(document)), _value(&value) {}

    void Expect(bool holds, std::string_view kind) const;
    /// As in "levels/004/level.json: pieces[2].size: complaint".
    [[nodiscard]] std::string Located(std::string_view complaint) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
};

}  // namespace engine
