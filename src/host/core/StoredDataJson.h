#pragma once

// Private to the host: how plug-in data stands in the workspace file and in document files.

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "host/core/Errors.h"
#include "host/core/Stream.h"

namespace host {

/// A plug-in's ID in a file: "0x1bf410".
std::string FormatID(uint32_t id);
std::optional<uint32_t> ParseID(std::string_view text);

/// `{"0x1bf410": ["Name", 5, true]}`, on one line.
std::string FormatStoredData(std::span<const StoredData> data);
Result<std::vector<StoredData>> ParseStoredData(const nlohmann::json& object);

}  // namespace host
