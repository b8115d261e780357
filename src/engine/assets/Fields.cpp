/*
 * Reads authored values from JSON nodes into fields and reports what does not fit at the node
 * concerned. Each name asked for is noted, so that members nobody asked for can be found once a
 * record has been described. The plain readers check size or form before they assign, and rely on
 * a failure not returning.
 */
#include "engine/assets/Fields.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/HexColor.h"

namespace engine {

void Fields::Check(bool holds, std::string_view complaint) const {
    // Without sources the fields are merely being noted for a copy, and there are no values to
    // judge.
    if (!_sources.empty() && !holds) {
        _sources.back().Fail(complaint);
    }
}

std::optional<JsonNode> Fields::Take(std::string_view name) {
    // Noted even when no source has the field. The view is kept, so the name must outlive this
    // object, as a literal does.
    _asked.push_back(name);
    for (auto source = _sources.rbegin(); source != _sources.rend(); ++source) {
        if (std::optional<JsonNode> member = source->Find(name)) {
            return member;
        }
    }
    return std::nullopt;
}

void Fields::RejectUnknown() const {
    for (const JsonNode& source : _sources) {
        for (const auto& [name, member] : source.Members()) {
            if (std::find(_asked.begin(), _asked.end(), name) == _asked.end()) {
                member.Fail("unknown field");
            }
        }
    }
}

void Fields::Demand(std::string_view name) {
    const std::optional<JsonNode> member = Take(name);
    // A null in the last source counts as missing even when an earlier source has a value, because
    // the last one to have the field decides.
    if (!_sources.empty() && (!member || member->IsNull())) {
        _sources.back().Fail(fmt::format("the field \"{}\" is missing", name));
    }
}

void ReadPlain(const JsonNode& node, bool& value) { value = node.AsBool(); }

void ReadPlain(const JsonNode& node, int& value) {
    // Checked before the cast, which would turn 3000000000 into another number.
    if (!std::in_range<int>(node.AsInteger())) {
        node.Fail("the number is too large");
    }
    value = static_cast<int>(node.AsInteger());
}

void ReadPlain(const JsonNode& node, std::int64_t& value) { value = node.AsInteger(); }

void ReadPlain(const JsonNode& node, float& value) {
    // A finite double such as 1e39 has no place in a float, and converting it would be undefined.
    if (std::abs(node.AsNumber()) > std::numeric_limits<float>::max()) {
        node.Fail("the number is too large");
    }
    value = static_cast<float>(node.AsNumber());
}

void ReadPlain(const JsonNode& node, double& value) { value = node.AsNumber(); }

void ReadPlain(const JsonNode& node, std::string& value) { value = node.AsText(); }

void ReadPlain(const JsonNode& node, Vec2& value) {
    const auto numbers = Read<std::vector<float>>(node);
    if (numbers.size() != 2) {
        node.Fail("expected [x, y]");
    }
    value = {numbers[0], numbers[1]};
}

void ReadPlain(const JsonNode& node, Vec3& value) {
    const auto numbers = Read<std::vector<float>>(node);
    if (numbers.size() != 2 && numbers.size() != 3) {
        node.Fail("expected [x, y] or [x, y, z]");
    }
    // Two numbers leave the depth that the field already had.
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void ReadPlain(const JsonNode& node, Color& value) {
    // Seven characters mean that alpha was left out: "#ff8000" becomes "#ff8000ff", fully opaque.
    const std::string hex = node.AsText().size() == 7 ? node.AsText() + "ff" : node.AsText();
    const std::optional<Color> color = hex.starts_with('#') ? ColorFromHex(hex.substr(1)) : std::nullopt;
    if (!color) {
        node.Fail(R"(expected a colour, "#rrggbb" or "#rrggbbaa")");
    }
    value = *color;
}

}  // namespace engine
