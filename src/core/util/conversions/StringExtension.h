#pragma once

#include <string>
#include <string_view>

namespace game::StringExtension {

/// Shortens a text longer than `sortLength` to that, appends `extraStr`, and cuts the whole at `maxLength`. Lengths
/// count UTF-16 units, but no character is cut in two. Throws for a negative length.
std::string Sort(std::string_view str, int sortLength, int maxLength, std::string_view extraStr);

}  // namespace game::StringExtension
