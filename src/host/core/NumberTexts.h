#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Hash.h"

namespace host {

/// The texts of the numbers last written, in a table of fixed size where each number takes the slot of its bits. A
/// document repeats its lengths from page to page, and looking a text up costs far less than formatting it.
class NumberTexts {
public:
    NumberTexts() : known_(size_t{1} << kBits) {}

    /// Appends what `format(number, text)` appends. `form` tells apart the formats of one writer.
    void Append(std::string& text, double number, int32_t form, const auto& format) {
        const auto bits = std::bit_cast<uint64_t>(number);
        Known& known = known_[HashOf(bits, form) >> (64 - kBits)];
        if (known.length != 0 && known.bits == bits && known.form == form) {
            text.append(known.characters.data(), known.length);
            return;
        }
        const size_t start = text.size();
        format(number, text);
        const std::string_view written = std::string_view(text).substr(start);
        // A rare number too long to keep is formatted each time.
        if (written.size() > known.characters.size()) return;
        known = {bits, form, static_cast<uint8_t>(written.size())};
        std::ranges::copy(written, known.characters.begin());
    }

private:
    static constexpr int kBits = 10;

    struct Known {
        uint64_t bits = 0;
        int32_t form = 0;
        uint8_t length = 0;
        std::array<char, 32> characters{};
    };
    std::vector<Known> known_;
};

}  // namespace host
