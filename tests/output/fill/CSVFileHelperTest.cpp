/*
 * Writes small CSV files into a temporary folder, lets the reader load them and compares what it
 * then reports. The first line of a file gives the names and the later lines give the cells, which
 * come back as one flat list, row after row. A reader is asked for cells, names, first column or
 * prefix after ReadFile, whose code tells whether the file was taken.
 */
#include "api/CorvaneID.h"
#include "output/fill/CSVFileHelper.h"
#include "support/HostTest.h"

namespace corvane {
namespace {

using support::TemporaryFolder;
using support::WriteFile;
using testing::ElementsAre;

TEST(CSVFile, GivesEveryRowOneCellForEachName) {
    // Under the names a and b, a line "1" becomes "1", "####" because its second cell is missing,
    // and "2,3,4" loses the 4. An empty field that is there, as after the comma in "5,", stays "".
    // Blank lines give no row. A line break inside closed quotes is dropped, while a quote left
    // open ends with its line.
    const struct {
        const char* file;
        K2Vector<WideString> cells;
    } cases[] = {
        {"a,b\r\n1,2\r\n3,4\r\n", {"1", "2", "3", "4"}},
        {"a,b\n1,2\n3,4\r5,", {"1", "2", "3", "4", "5", ""}},
        {"a,b\n1\n2,3,4\n5,6", {"1", "####", "2", "3", "5", "6"}},
        {"a,b\n\"\",\"봄, 축제\"\n", {"", "봄, 축제"}},
        {"a,b\n\"\"\"x\"\", y\",z\n", {"\"x\", y", "z"}},
        {"a,b\n \"x,y\"\n", {" x", "y"}},
        {"a,b\n\"x\ny\",z\n\"open\r1,2", {"xy", "z", "open", "####", "1", "2"}},
        {"a\n»\n¿", {"»", "¿"}},
        {"a,b", {}},
        {"a,b\n\n1,2\n\n", {"1", "2"}},
        {"a,b\r\n1,2\r\n\r\n\r\n", {"1", "2"}},
        {"a,b\r\n\r\n", {}},
        {"a,b\n,\n", {"", ""}},
    };
    const TemporaryFolder folder;
    for (const auto& [file, cells] : cases) {
        CorvaneModelCSVFileHelper reader;
        EXPECT_EQ(reader.ReadFile(WriteFile(folder / "a.csv", file)), kSuccess);
        EXPECT_EQ(reader.Cells(), cells) << file;
    }
}

TEST(CSVFile, RefusesASmallFileThatWouldFillAHugeTable) {
    const TemporaryFolder folder;
    for (const char header : {',', 'x'}) {
        // 2000 commas make 2001 names, so 2000 lines with a cell for each name would mean about
        // four million cells from a file of 4 KB.
        const IDFile file = WriteFile(folder / "a.csv", std::string(2000, header) + std::string(2000, '\n'));
        EXPECT_EQ(CorvaneModelCSVFileHelper().ReadFile(file), kCorvaneCSVReadError) << header;
    }
}

TEST(CSVFile, ReadsNamesAsTheyStand) {
    const TemporaryFolder folder;
    CorvaneModelCSVFileHelper reader;
    EXPECT_EQ(reader.ReadFile(folder / "missing.csv"), kCorvaneCSVReadError);
    // The byte order mark must not end up in the first name, and a quote that follows a space is
    // plain text. The prefix stops at the first underscore. The same reader is used again after
    // its failed read.
    reader.ReadFile(WriteFile(folder / "spring_2026.final.csv", "\xEF\xBB\xBFyear,, \"날\"\r1\r2"));

    EXPECT_THAT(reader.HeaderNames(), ElementsAre("year", "", " \"날\""));
    EXPECT_THAT(reader.FirstColumnValues(), ElementsAre("1", "2"));
    EXPECT_EQ(reader.FilePrefix(), "spring");
}

}  // namespace
}  // namespace corvane
