/*
 * Runs the two kinds of data merge and judges them by the PDF they end in. One kind fills copies
 * inside the document, which is exported afterwards, and the other writes the PDF directly. The
 * tests of Merges run once for each kind and share the helper that hides this difference, while
 * the last test concerns the direct kind alone. Records are built from labels that are already in
 * the document, so the labels have to be made first.
 */
#include "foundation/Helpers.h"
#include "foundation/documents/Documents.h"
#include "host/core/Limits.h"
#include "host/document/Table.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "output/export/PdfExport.h"
#include "output/fill/DataMerge.h"
#include "output/fill/VariableData.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

// Each value is stored under the UID of its label, and the name is read from the document. The
// label must therefore have its name before it gets here. If a label is listed twice, the last
// value wins.
CorvaneLabelCSV Record(const std::vector<std::pair<UIDRef, PMString>>& values) {
    CorvaneLabelCSV record;
    for (const auto& [label, value] : values) {
        const int32_t id = UIDToNumber(label.GetUID());
        record.LabelObjects[id] = {.ItemId = id, .Label = GetLabelRecordName(label), .Value = value};
    }
    return record;
}

enum class Merge { kIntoDocument, kVariableData };

/// What holds for both merges, judged from the PDF that each ends in.
class Merges : public LabelTest, public WithParamInterface<Merge> {
protected:
    // Both ways leave their result in file_. When the merge into the document fails, its error is
    // returned and nothing is exported, so a test can check that no file exists.
    ErrorCode Merged(IDocument& document, const LabelCSVList& records) {
        if (GetParam() == Merge::kVariableData) return RunVariableDataMerge(document, file_, records);
        const ErrorCode error = RunDataMerge(document, records);
        return error ? error : ExportPDFForPrint(document, file_);
    }

    IDFile file_ = home_ / "merged.pdf";
};

TEST_P(Merges, EveryPageShowsItsOwnRecord) {
    const std::vector<int32_t> pagesOfSpreads[] = {{1}, {1, 1}, {2}, {1, 1, 1}, {1, 2}, {1, 2, 1}};
    // Each number is the page count of one spread. {1, 2, 1} makes a document of four pages, and
    // three records make twelve pages in the PDF.
    for (const std::vector<int32_t>& spreads : pagesOfSpreads) {
        SCOPED_TRACE(PrintToString(spreads));
        IDocument& document = NewFrontDocument(kSmallPage, spreads[0], spreads[0]);
        for (const int32_t pages : std::span(spreads).subspan(1)) InsertPages(document, pages, pages);
        const int32_t pageCount = Count(document.Pages());

        DocumentBuilder build(document);
        LabelCSVList records(3);
        std::vector<std::string> expected(records.size() * pageCount);
        for (int32_t page = 0; page < pageCount; ++page) {
            // A background that would hide the record if a copy of it came to lie in front.
            Group::Of({build.OnPage(page).Shape({0, 0, 200, 100}, {kPaperSwatch}).GetUIDRef()});
            const UIDRef label = Label(build.Text({10, 10, 190, 40}, "Sample"), "Name");
            for (int32_t record = 0; record < Count(records); ++record) {
                // Pages come out record by record. With four pages to a record, page 2 of record 1
                // stands at 1 * 4 + 2 = 6 and reads "r1p2".
                const std::string& value = expected[record * pageCount + page] = Format("r%dp%d", record, page);
                // The map's merge adds only keys that are not there yet. As every page has a label
                // of its own, the UIDs differ and nothing is dropped.
                records[record].LabelObjects.merge(Record({{label, value}}).LabelObjects);
            }
        }

        ASSERT_EQ(Merged(document, records), kSuccess);
        const Pdf pdf(file_);
        std::vector<std::string> texts;
        for (int32_t page = 0, count = pdf.PageCount(); page < count; ++page) texts.push_back(pdf.Text(page));
        EXPECT_EQ(texts, expected);
        // Extracted text would be found even under the background. Black ink on the plate shows
        // that the last page's text really lies in front.
        EXPECT_GT(pdf.Plates(Count(texts) - 1)["Black"].Coverage({10, 10, 50, 25}), 5);
    }
    EXPECT_THAT(warnings_, IsEmpty());
}

TEST_P(Merges, NoRecordInheritsFromTheOneBefore) {
    const UIDRef name = Label(build_.Text({10, 10, 90, 28}, "Sample"), "Name");
    const UIDRef code = QRCodeLabel(build_.GraphicFrame({120, 10, 190, 80}), "Link");
    const UIDRef photo = Label(build_.GraphicFrame({10, 50, 50, 90}), "Photo");
    WriteFile(home_ / "red.png", Png(SolidBitmap({255, 0, 0})));

    // The order matters: a short name, then a long one with a code and a picture, then an empty
    // record, then the short name again. Whatever the second record leaves behind would show in
    // the third or fourth. The picture's path is one of another machine and still leads to red.png
    // in the test's folder.
    ASSERT_EQ(Merged(document_,
                     {Record({{name, "Kim"}}),
                      Record({{name, "Maximiliane-Wilhelmine"}, {code, "https://a.example"}, {photo, "C:\\red.png"}}),
                      Record({}), Record({{name, "Kim"}, {code, "https://b.example"}})}),
              kSuccess);
    const Pdf pdf(file_);
    // The frame ends at 90, so the long name must have been narrowed to fit.
    EXPECT_LE(pdf.WordBox("Maximiliane-Wilhelmine", 1).right, 90);
    EXPECT_THAT(pdf.QRCodes(1), ElementsAre("https://a.example"));
    EXPECT_THAT(pdf.Render(1).At({30, 70}), IsColor(Pixel{255, 0, 0}, 5));

    // A label without a value shows the text of the template, while the places for the code and
    // the picture stay empty.
    EXPECT_EQ(pdf.Text(2), "Sample");
    EXPECT_THAT(pdf.QRCodes(2), IsEmpty());
    EXPECT_THAT(pdf.Render(2).At({30, 70}), IsColor(Pixel{255, 255, 255}, 5));

    // An equal box means that "Kim" is set at its full width again and did not keep the narrowing
    // made for the long name.
    EXPECT_THAT(pdf.WordBox("Kim", 3), IsBox(pdf.WordBox("Kim", 0)));
    EXPECT_THAT(pdf.QRCodes(3), ElementsAre("https://b.example"));
}

TEST_P(Merges, FindsInlineAndCopiedLabelsAndKeepsMastersAndThreads) {
    InsertPages(document_, 1, 1);
    const Frame& footer = build_.Text({10, 75, 190, 95}, "Footer");
    ASSERT_EQ(CreateMasterSpread(document_, {document_.Spreads()[0]}), kSuccess);
    // With the original footer gone, the "Footer" found on each page can only come from the
    // master. It may be deleted only after the master spread has been made from its page.
    footer.GetUIDRef().Get<Frame>().Delete();
    ApplyMasterSpreadToPages(document_.Pages(), GetLastMasterSpread(document_).Get<Spread>());

    Story& greeting = *build_.Text({10, 10, 190, 28}, "Dear ").GetStory();
    const UIDRef name = Label(build_.InlineText(greeting, "Sample"), "Name");
    greeting.Append("\rWelcome", {});
    // The story runs on into a frame on the second page, and "Welcome" appears there. The copies
    // for each record must therefore keep their two frames linked to each other.
    greeting.AppendFrame(build_.OnPage(1).Shape({10, 10, 190, 28}, {}));
    // As when a designer has duplicated the one label and renamed it.
    const UIDRef city = Label(build_.Text({10, 40, 190, 58}, "Sample"), "City");
    // Both labels now carry the UID of the first as their origin. A lookup that relied on this
    // number alone could put "Kim" where "Seoul" belongs.
    SetLabelOrgSelfUID(city, Decimal(UIDToNumber(name.GetUID())));

    ASSERT_EQ(Merged(document_, {Record({{name, "Kim"}, {city, "Seoul"}}), Record({{name, "Lee"}, {city, "Busan"}})}),
              kSuccess);
    const Pdf pdf(file_);
    EXPECT_THAT(
        (std::array{pdf.Text(0), pdf.Text(1), pdf.Text(2), pdf.Text(3)}),
        ElementsAre("Footer\nDear Kim", "Footer\nWelcome\nSeoul", "Footer\nDear Lee", "Footer\nWelcome\nBusan"));
}

TEST_P(Merges, ALabelThatHoldsATableIsFilledForEveryRecord) {
    Frame& frame = build_.Text({10, 10, 190, 90}, "Sample");
    // The table is put at position 0, ahead of "Sample". Each page must still read as the value
    // alone, in the second copy as well as in the first.
    InsertTable(*frame.GetStory(), 0, {{40}, {20}});
    const UIDRef name = Label(frame, "Name");

    ASSERT_EQ(Merged(document_, {Record({{name, "Kim"}}), Record({{name, "Lee"}})}), kSuccess);
    const Pdf pdf(file_);
    EXPECT_THAT((std::array{pdf.Text(0), pdf.Text(1)}), ElementsAre("Kim", "Lee"));
}

TEST_P(Merges, CancelledOrTooLargeItLeavesNoTrace) {
    const UIDRef name = Label(build_.Text({10, 10, 190, 40}, "Sample"), "Name");
    const std::string before = Bytes();
    Progress last;
    // Each report is kept before it is answered, so after the cancel at record 2 of 5 the variable
    // holds the closing report. That one still stands at position 2 and has its closed flag set.
    CurrentEnvironment().progress = [&](const Progress& progress) {
        last = progress;
        return progress.position == 2 ? ProgressReply::kCancel : ProgressReply::kContinue;
    };
    EXPECT_EQ(Merged(document_, LabelCSVList(5, Record({{name, "Kim"}}))), kFailure);
    EXPECT_THAT(last, FieldsAre("Data merge", "Merging 2", 2, 0, 5, true));
    EXPECT_EQ(Bytes(), before);

    for (const int32_t morePages : {999, 1}) {
        InsertPages(document_, morePages, 1);
        const std::string longer = Bytes();
        // The division rounds down, so with 999 pages the records would just fit the limit. The
        // document has 1000 pages in the first round and 1001 in the second.
        EXPECT_EQ(Merged(document_, LabelCSVList(limits::kMaxPages / 999, Record({{name, "Kim"}}))), kFailure);
        // The progress handler from above is still in place and would also end the merge with
        // kFailure. The warning proves that the size was the reason.
        EXPECT_THAT(warnings_.back(), HasSubstr("holds at most"));
        EXPECT_EQ(Bytes(), longer);
    }
    EXPECT_FALSE(FileUtils::DoesFileExist(file_));
}

TEST_P(Merges, TheJournalDoesNotGrowWithTheRecords) {
    const UIDRef name = Label(build_.Text({10, 10, 60, 28}, "Sample"), "Name");
    // Together with a name too long for its frame, the code makes each record cause narrowing and
    // drawing, work that could leave entries in the journal.
    const UIDRef code = QRCodeLabel(build_.GraphicFrame({120, 10, 190, 80}), "Link");
    std::vector<size_t> sizes;
    CurrentEnvironment().progress = [&](const Progress& progress) {
        // The first record and the closing report are left out, because the journal is expected to
        // hold a constant size only between them.
        if (progress.position > 1 && !progress.closed) sizes.push_back(Journal::Current().Size());
        return ProgressReply::kContinue;
    };
    EXPECT_EQ(Merged(document_, LabelCSVList(40, Record({{name, "A name to be squeezed"}, {code, "x"}}))), kSuccess);

    // With one report for each record, positions 2 to 40 would give 39 sizes. More than 40 means
    // that other reports were measured as well.
    ASSERT_GT(sizes.size(), 40U);
    EXPECT_THAT(sizes, Each(sizes.front()));
    EXPECT_EQ(Journal::Current().Size(), 0U);
}

// Googletest needs names that are unique and made of letters, digits or underscores, so each kind
// of merge gets a word in place of its number.
INSTANTIATE_TEST_SUITE_P(, Merges, Values(Merge::kIntoDocument, Merge::kVariableData), [](const auto& merge) {
    return merge.param == Merge::kIntoDocument ? "IntoDocument" : "VariableData";
});

using VariableDataMerge = LabelTest;

TEST_F(VariableDataMerge, LeavesTheDocumentAndLaterExportsAsTheyWere) {
    const UIDRef name = Label(build_.Text({10, 10, 190, 40}, "Sample"), "Name");
    const LabelCSVList records{Record({{name, "Kim"}}), Record({{name, "Lee"}})};
    const IDFile file = home_ / "merged.pdf";
    // A page is added in each round, so the second merge meets a changed document. Anything kept
    // from the first round would show in the bytes or in the PDF.
    for (const int32_t morePages : {1, 1}) {
        InsertPages(document_, morePages, 1);
        const std::string before = Bytes();
        // An empty list and a folder that does not exist are both refused. Neither attempt may
        // leave a file or a change, which the comparison of bytes after the good merge covers too.
        EXPECT_EQ(RunVariableDataMerge(document_, file, {}), kFailure);
        EXPECT_EQ(RunVariableDataMerge(document_, home_ / "no folder/merged.pdf", records), kFailure);
        EXPECT_FALSE(FileUtils::DoesFileExist(file));

        EXPECT_EQ(RunVariableDataMerge(document_, file, records), kSuccess);
        EXPECT_EQ(Pdf(file).Text(), "Kim");
        EXPECT_EQ(Bytes(), before);
        // An ordinary export after the merge must show the template's text again and not a value
        // of the last record.
        EXPECT_EQ(ExportedPdf().Text(), "Sample");
        FileUtils::DeleteFile(file);
    }
}

}  // namespace
}  // namespace corvane
