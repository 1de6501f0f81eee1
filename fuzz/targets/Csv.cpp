// The input is a calendar's CSV file. However ragged it is, each row gets one cell for each name.

#include "Harness.h"
#include "output/fill/CSVFileHelper.h"

using namespace corvane;

void fuzz::Try(std::string_view input) {
    CorvaneModelCSVFileHelper reader;
    if (reader.ReadFile(Put("entries.csv", input)) != kSuccess) return;

    Assert(reader.Cells().size() == reader.FirstColumnValues().size() * reader.HeaderNames().size());
    for (const CorvaneDataMergeInfo::Row& row : CorvaneDataMergeInfo(reader).rows) {
        for (const auto& [name, cell] : row) Assert(!cell.Contains("\r") && !cell.Contains("\n"));
    }
}
