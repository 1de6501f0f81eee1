#pragma once

#include <string_view>

#include "api/Host.h"
#include "host/core/FileStream.h"

namespace corvane {

/// Reads a calendar's CSV file, in UTF-8: a row of names, in which quotes mean nothing, and then the data. Every row
/// gets one cell for each name, so that a bad one never shifts the next. No cell holds a line break.
class CorvaneModelCSVFileHelper {
public:
    /// Stands in for the cells that a row lacks.
    static constexpr char kMissingCell[] = "####";

    /// Appends to the lists. Fails with kCorvaneCSVReadError, also for more rows or columns than the limits allow.
    ErrorCode ReadFile(const IDFile& file);
    /// What is open, whatever has taken its name since.
    ErrorCode ReadFile(const FileReader& source);

    const K2Vector<WideString>& HeaderNames() const { return headerNames_; }
    /// Row by row.
    const K2Vector<WideString>& Cells() const { return cells_; }
    const K2Vector<WideString>& FirstColumnValues() const { return firstColumnValues_; }
    const PMString& FileName() const { return fileName_; }
    /// "spring" of "spring_2026.final.csv".
    const WideString& FilePrefix() const { return filePrefix_; }

private:
    /// Takes the header off the text, and returns the number of columns. Beyond limits::kMaxCsvColumns it stops.
    size_t ReadHeader(std::string_view& text);
    /// False when there are more than `maxRows`.
    bool ReadRows(std::string_view text, size_t columns, size_t maxRows);
    void SetFileName(const IDFile& file);

    K2Vector<WideString> firstColumnValues_;
    K2Vector<WideString> headerNames_;
    K2Vector<WideString> cells_;
    WideString filePrefix_;
    PMString fileName_;
};

/// A file's rows, each cell with its column's name.
struct CorvaneDataMergeInfo {
    using Row = std::vector<std::pair<PMString, PMString>>;

    /// The reader must have read one file at most.
    explicit CorvaneDataMergeInfo(const CorvaneModelCSVFileHelper& reader);

    std::vector<Row> rows;
};

}  // namespace corvane
