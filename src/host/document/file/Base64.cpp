/*
 * Turns bytes into Base64 text and back, both ways by shifting bits through an accumulator and
 * taking out whole groups of six or eight; kDigitValues is the alphabet turned round for the way
 * back.
 */
#include "host/document/file/Base64.h"

#include <array>

namespace host::file {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNoDigit = 0xFF;

constexpr auto kDigitValues = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kNoDigit);
    for (uint8_t value = 0; const char digit : kAlphabet) values[static_cast<uint8_t>(digit)] = value++;
    return values;
}();

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    auto digit = text.begin();
    uint32_t bits = 0;
    uint32_t bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<uint8_t>(byte);
        // Digits already written stay in the upper bits, where the mask drops them.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) *digit++ = kAlphabet[bits >> (bitCount - 6) & 0x3F];
    }
    // A single last byte leaves 2 bits over, shifted up by 4 to fill a digit; the '=' signs behind
    // it are there from the start.
    if (bitCount > 0) *digit = kAlphabet[bits << (6 - bitCount) & 0x3F];
    return text;
}

Result<std::string> FromBase64(std::string_view text) {
    // For a text of nothing but '=', npos + 1 wraps to 0 and the text becomes empty.
    text = text.substr(0, text.find_last_not_of('=') + 1);
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    uint32_t bitCount = 0;
    for (const char digit : text) {
        const uint8_t value = kDigitValues[static_cast<uint8_t>(digit)];
        if (value == kNoDigit) return Error{"must be in Base64"};
        bits = bits << 6 | value;
        for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
    }
    return bytes;
}

}  // namespace host::file
