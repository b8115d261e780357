/*
 * Turns bytes into Base64 text and back through a bit buffer whose lowest `held` bits are still to
 * be written. Bits already used stay above those until they are shifted out; the modulo or the
 * cast to char cuts them off.
 */
#include "engine/base/Base64.h"

#include <stdexcept>

namespace engine::base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int ByteBits = 8;
constexpr int DigitBits = 6;

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = bits << ByteBits | static_cast<unsigned char>(byte);
        for (held += ByteBits; held >= DigitBits; held -= DigitBits) {
            text += Alphabet[(bits >> (held - DigitBits)) % Alphabet.size()];
        }
    }
    if (held > 0) {
        // Zeros fill the last digit: the single byte "M" leaves the bits 01, which become 010000,
        // so the text is "TQ==".
        text += Alphabet[(bits << (DigitBits - held)) % Alphabet.size()];
    }
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    // For empty text or nothing but padding, `npos` plus 1 wraps to 0 and the result is empty.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = Alphabet.find(digit);
        if (value == std::string_view::npos) {
            throw std::invalid_argument("The text is not Base64");
        }
        bits = bits << DigitBits | static_cast<unsigned>(value);
        held += DigitBits;
        if (held >= ByteBits) {
            held -= ByteBits;
            bytes += static_cast<char>(bits >> held);
        }
    }
    return bytes;
}

}  // namespace engine::base64
