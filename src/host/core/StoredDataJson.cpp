/*
 * Turns plug-in data into one line of JSON and back. Writing builds the text directly from each
 * stream's ID and transfers; reading takes an object that nlohmann has already parsed and returns
 * either all of its streams or an error for the first entry that does not fit. AppendTransfer and
 * ParseTransfer mirror each other, so a new alternative of Transfer needs a branch in both.
 */
#include "host/core/StoredDataJson.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

namespace host {
namespace {

constexpr std::string_view kHexPrefix = "0x";

void AppendTransfer(std::string& json, const Transfer& transfer) {
    if (const auto* flag = std::get_if<bool>(&transfer)) {
        json += *flag ? "true" : "false";
    } else if (const auto* number = std::get_if<int64_t>(&transfer)) {
        // The longest int64_t, with its minus sign, takes 20 characters.
        std::array<char, 24> digits;
        json.append(digits.data(), std::to_chars(digits.begin(), digits.end(), *number).ptr);
    } else {
        AppendJsonString(json, std::get<WideString>(transfer));
    }
}

std::optional<Transfer> ParseTransfer(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // A number written with a fraction, such as 5.0, is a float to nlohmann and is refused.
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) return WideString(value.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

std::string FormatID(uint32_t id) {
    std::array<char, 8> digits;
    return std::string(kHexPrefix).append(digits.begin(), std::to_chars(digits.begin(), digits.end(), id, 16).ptr);
}

std::optional<uint32_t> ParseID(std::string_view text) {
    if (!text.starts_with(kHexPrefix)) return std::nullopt;
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.begin() + kHexPrefix.size(), text.end(), id, 16);
    // Refuses a bare "0x", a value over 32 bits and anything after the digits, as in "0x12g".
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return id;
}

std::string FormatStoredData(std::span<const StoredData> data) {
    std::string text = "{";
    for (const StoredData& stream : data) {
        if (&stream != data.data()) text += ", ";
        text.append("\"").append(FormatID(static_cast<uint32_t>(stream.implementation))).append("\": [");
        for (const Transfer& transfer : stream.transfers) {
            if (&transfer != stream.transfers.data()) text += ", ";
            AppendTransfer(text, transfer);
        }
        text += ']';
    }
    return text + '}';
}

Result<std::vector<StoredData>> ParseStoredData(const nlohmann::json& object) {
    if (!object.is_object()) return Error{"plug-in data must be an object"};
    std::vector<StoredData> data;
    // nlohmann keeps keys in text order, so streams can come back in another order than they were
    // written in: "0x10" stands before "0x2".
    for (const auto& [key, list] : object.items()) {
        const auto id = ParseID(key);
        if (!id || !list.is_array()) return Error{"plug-in data \"" + key + "\" must be a list under a hexadecimal ID"};

        StoredData& stream = data.emplace_back(StoredData{ImplementationID{*id}});
        for (const nlohmann::json& value : list) {
            auto transfer = ParseTransfer(value);
            if (!transfer) return Error{"plug-in data \"" + key + "\" may hold only texts, integers and booleans"};
            stream.transfers.push_back(std::move(*transfer));
        }
    }
    return data;
}

}  // namespace host
