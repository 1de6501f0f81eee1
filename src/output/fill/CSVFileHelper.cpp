#include "output/fill/CSVFileHelper.h"

#include "api/CorvaneID.h"
#include "host/core/Limits.h"

namespace corvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Take(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

bool TakeLineEnd(std::string_view& text) {
    return Take(text, "\r\n") || Take(text, "\r") || Take(text, "\n");
}

/// Stops before the comma or the line end. A quote that is never closed holds only until the end of its line.
std::string TakeCell(std::string_view& text) {
    std::string cell;
    bool quoted = Take(text, "\"");
    while (!text.empty() && text.front() != '\r' && (quoted || (text.front() != ',' && text.front() != '\n'))) {
        if (quoted && Take(text, "\"\"")) {
            cell += '"';
        } else if (Take(text, "\"") || Take(text, "\n")) {
            quoted = false;
        } else {
            cell += text.front();
            text.remove_prefix(1);
        }
    }
    return cell;
}

}  // namespace

ErrorCode CorvaneModelCSVFileHelper::ReadFile(const IDFile& file) {
    const auto source = FileReader::Open(file);
    return source ? ReadFile(*source) : kCorvaneCSVReadError;
}

ErrorCode CorvaneModelCSVFileHelper::ReadFile(const FileReader& source) {
    const IDFile& file = source.File();
    const auto bytes = source.ReadAll();
    if (!bytes) return kCorvaneCSVReadError;

    std::string_view text = *bytes;
    Take(text, kByteOrderMark);
    const size_t columns = ReadHeader(text);
    if (columns > limits::kMaxCsvColumns) return kCorvaneCSVReadError;
    const size_t headerBytes = std::max<size_t>(bytes->size() - text.size(), 1);
    if (!ReadRows(text, columns, limits::kMaxCsvRowsTimesHeader / headerBytes)) return kCorvaneCSVReadError;
    SetFileName(file);
    return kSuccess;
}

size_t CorvaneModelCSVFileHelper::ReadHeader(std::string_view& text) {
    for (size_t columns = 0;; ++columns) {
        if (columns > limits::kMaxCsvColumns) return columns;
        const size_t end = text.find_first_of(",\r\n");
        if (end == std::string_view::npos) {
            text = {};
            return columns;
        }
        headerNames_.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        if (TakeLineEnd(text)) return columns + 1;
        Take(text, ",");
    }
}

bool CorvaneModelCSVFileHelper::ReadRows(std::string_view text, size_t columns, size_t maxRows) {
    for (size_t rows = 0; rows < maxRows && !text.empty(); ++rows) {
        // An empty line, such as the blank one that editors leave at the end, holds no row.
        if (TakeLineEnd(text)) continue;
        const size_t rowStart = cells_.size();
        size_t column = 0;
        do {
            std::string cell = TakeCell(text);
            if (column++ < columns) cells_.emplace_back(std::move(cell));
        } while (Take(text, ","));
        TakeLineEnd(text);

        cells_.resize(rowStart + columns, kMissingCell);
        firstColumnValues_.push_back(cells_[rowStart]);
    }
    return text.empty();
}

void CorvaneModelCSVFileHelper::SetFileName(const IDFile& file) {
    fileName_ = FileUtils::GetFileName(file);
    filePrefix_ = fileName_.Units().substr(0, fileName_.Units().find(u'.'));
    if (const int32_t underscore = filePrefix_.IndexOf("_"); underscore > 0) {
        filePrefix_ = filePrefix_.Substring(0, underscore);
    }
}

CorvaneDataMergeInfo::CorvaneDataMergeInfo(const CorvaneModelCSVFileHelper& reader)
    : rows(reader.FirstColumnValues().size()) {
    auto cell = reader.Cells().begin();
    for (Row& row : rows) {
        for (const WideString& name : reader.HeaderNames()) row.emplace_back(name, *cell++);
    }
}

}  // namespace corvane
