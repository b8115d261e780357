#pragma once

#include <string>
#include <string_view>

namespace engine::base64 {

std::string Encode(std::string_view bytes);

/// Throws `std::invalid_argument` for a character outside the alphabet.
std::string Decode(std::string_view text);

}  // namespace engine::base64
