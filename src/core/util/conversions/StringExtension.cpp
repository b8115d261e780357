#include "core/util/conversions/StringExtension.h"

#include "core/util/Require.h"
#include "engine/base/Text.h"

namespace game::StringExtension {
namespace {

std::u32string_view FirstUnits(std::u32string_view characters, int units) {
    constexpr char32_t LastOfOneUnit = 0xFFFF;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        units -= characters[i] > LastOfOneUnit ? 2 : 1;
        if (units < 0) {
            return characters.substr(0, i);
        }
    }
    return characters;
}

}  // namespace

std::string Sort(std::string_view str, int sortLength, int maxLength, std::string_view extraStr) {
    RequireArgument(sortLength >= 0 && maxLength >= 0, "A length is negative");
    const std::u32string whole = engine::text::Decode(str);
    const std::u32string head(FirstUnits(whole, sortLength));
    if (head == whole) {
        return std::string(str);
    }
    return engine::text::Encode(FirstUnits(head + engine::text::Decode(extraStr), maxLength));
}

}  // namespace game::StringExtension
