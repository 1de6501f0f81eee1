/*
 * Follows a product through its storage forms: the facade writes it to a map of named entries and
 * to the document's XMP metadata, and reads it back from the document. What returns is not always
 * what was written, because numbers are normalised, some fields are kept only in the map, and
 * sheet positions take their standard spelling. ProductMap looks at the front document's map
 * directly, so the tests can tell a value that was never stored from one that is not read back.
 */
#include "foundation/documents/Documents.h"
#include "labels/metadata/MetaDataMaps.h"
#include "support/FacadeTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

class ProductMaps : public FacadeTest {
protected:
    const MetaDataMap& ProductMap() { return GetMetaDataMap<ICorvaneMetaDataSourceData>(Front()); }

    UIDRef document_ = NewFrontDocument().GetUIDRef();
    ProductMetaData product_ = CardProduct();
    ProductMetaData read_;
};

TEST_F(ProductMaps, AProductAndItsFinishingComeBack) {
    // Reading fails as long as nothing has been stored in the document.
    EXPECT_EQ(Facade().GetProductMetaData(document_, read_), kFailure);
    product_.PrintingUnitVolume = "500";
    product_.PostPressList.push_back({.Name = "Holes", .Color = "Red", .Option3First = "3.9", .Option3Second = "abc"});
    ASSERT_EQ(Facade().SetProductMetaData(document_, product_), kSuccess);
    Facade().SetPostPressMetaData(document_, product_.PostPressList);
    // The unit volume reaches the map, yet the product read back below has it empty.
    EXPECT_THAT(ProductMap(), AllOf(SizeIs(31), Contains(Pair("kDoc_PrintingUnitVolume", "500"))));

    ASSERT_EQ(Facade().GetProductMetaData(document_, read_), kSuccess);
    EXPECT_THAT((std::array{read_.Paper, read_.DocumentPrint, read_.NCRPaperUsed, read_.PrintingUnitVolume}),
                ElementsAre("스노우", "양면", "N", ""));
    const PostPressMetaData holes{.Name = "Holes", .Color = "Red", .Option3First = "3", .Option3Second = "0"};
    EXPECT_THAT(read_.PostPressList, ElementsAre(product_.PostPressList[0], holes));
}

TEST_F(ProductMaps, TheThirdOptionOfAFinishingReadsBackAsTheCLibraryReadsNumbers) {
    // Each text is read up to the first character that does not fit, cut towards zero and held
    // within 32 bits. So ".5e1x" gives 5, "1e" gives 1 because its exponent has no digits, "0x10"
    // stops at the x and gives 0, "-7.9" gives -7, and "1e20" ends at 2147483647.
    const struct {
        const char* first;
        const char* second;
        const char* readFirst;
        const char* readSecond;
    } cases[] = {
        {"1e2", "2.5E1", "100", "25"},
        {"-7.9", "0x10", "-7", "0"},
        {".5e1x", "1e", "5", "1"},
        {"1e20", "-3e10", "2147483647", "-2147483648"},
    };
    K2Vector<PostPressMetaData> written, expected;
    for (const auto& option : cases) {
        written.push_back({.Name = option.first, .Option3First = option.first, .Option3Second = option.second});
        expected.push_back(
            {.Name = option.first, .Option3First = option.readFirst, .Option3Second = option.readSecond});
    }
    Facade().SetPostPressMetaData(document_, written);
    ASSERT_EQ(Facade().GetProductMetaData(document_, read_), kSuccess);
    EXPECT_EQ(read_.PostPressList, expected);
}

TEST_F(ProductMaps, AFormSetHasItsPaperForEachSheetAndLeavesNoTraceInAnotherProduct) {
    product_.NCRPaperUsed = "Y";
    // "lower" is matched regardless of case and comes back as "Lower". "Top" is not the name of a
    // sheet.
    product_.NCRPaperList = {{.Position = "lower", .Paper = "Pink"}, {.Position = "Top", .Paper = "Lost"}};
    ASSERT_EQ(Facade().UpdateDocumentFromProduct(document_, product_), kSuccess);
    EXPECT_THAT(ProductMap(), AllOf(SizeIs(35), Contains(Pair("kDoc_LowerNCRPaper", "Pink"))));
    ASSERT_EQ(Facade().GetProductMetaData(document_, read_), kSuccess);
    // Joining the two fields checks both at once: the form set is "Y" and the single paper is
    // empty, since the five sheets have papers of their own.
    EXPECT_EQ(read_.NCRPaperUsed + read_.Paper, "Y");
    ASSERT_THAT(read_.NCRPaperList, SizeIs(5));
    EXPECT_EQ(read_.NCRPaperList[1], (NCRPaperMetaData{.Position = "Lower", .Paper = "Pink"}));

    product_.NCRPaperUsed = "N";
    product_.PostPressList.clear();
    ASSERT_EQ(Facade().UpdateDocumentFromProduct(document_, product_), kSuccess);
    // The same document held a form set a moment ago, so its entries must be removed and not
    // merely left unwritten.
    EXPECT_THAT(Front().Metadata().Serialize(),
                AllOf(HasSubstr("<corvane:Paper>"), Not(HasSubstr("NCR")), Not(HasSubstr("<postpress:"))));
}

TEST_F(ProductMaps, ASaveUpdatesOnlyTheEntriesThatTheMapHasAndNotesTheFile) {
    // The map starts with just two entries. A save refreshes both but adds none of the others that
    // a full product would have.
    SetMetaDataMap<ICorvaneMetaDataSourceData>(Front(), {{"kDoc_ProductName", "old"}, {"kDoc_PaperWidth", "1"}});
    ASSERT_EQ(SaveDocumentAs(Front(), home_ / "Leaflet A5.indd"), kSuccess);
    EXPECT_THAT(ProductMap(), ElementsAre(Pair("kDoc_PaperWidth", "70.555mm"), Pair("kDoc_ProductName", "Leaflet A5")));
    EXPECT_EQ(IDFile(Query<ICorvaneDocDataSourceData>(document_)->GetDocumentPath()), home_ / "Leaflet A5.indd");

    // The slash must not be taken for a folder, nor ".2" for a file extension: the whole name is
    // kept.
    Front().SetName("단면/양면 8.6x5.2");
    ASSERT_EQ(Facade().SaveDocument(document_), kSuccess);
    EXPECT_EQ(ProductMap().at("kDoc_ProductName"), "단면/양면 8.6x5.2");
}

}  // namespace
}  // namespace corvane
