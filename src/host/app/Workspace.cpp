/*
 * Loads and saves the workspace's stored data as JSON, and remembers what the file holds so that
 * an unchanged workspace is not written.
 */
#include "host/app/Workspace.h"

#include <nlohmann/json.hpp>

#include "host/core/StoredDataJson.h"

namespace host {
namespace {

Status Fill(Boss& workspace, const std::string& text) {
    const auto data = ParseStoredData(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false));
    if (!data) return data.GetError();
    return workspace.SetStoredData(*data);
}

}  // namespace

Status Workspace::Load(const IDFile& file) {
    if (!FileUtils::DoesFileExist(file)) return {};
    const auto text = FileUtils::ReadFile(file);
    if (!text) return text.GetError();

    const Status filled = Fill(*this, *text);
    // Taken even when filling failed, so a damaged file is not overwritten until something
    // changes.
    saved_ = GetStoredData();
    if (!filled) return filled.GetError().In(file.SystemPath());
    return {};
}

Status Workspace::Save(const IDFile& file) {
    std::vector<StoredData> data = GetStoredData();
    if (data == saved_) return {};
    if (Status written = FileUtils::WriteFile(file, FormatStoredData(data) + '\n'); !written) return written;
    // Reached only after a successful write; after a failed one the data still differs and the
    // next Save writes it.
    saved_ = std::move(data);
    return {};
}

}  // namespace host
