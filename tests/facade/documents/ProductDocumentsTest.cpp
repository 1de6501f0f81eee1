/*
 * Checks how a product description becomes a document, how a document's sizes return to a product,
 * and how a finished template is packaged for registration and later used by a job. Paths such as
 * C:\Design are resolved below home_, so the tests compare the same files through both spellings.
 * The package tests share one stamp for their output names, which is why a second package in a
 * test gets the suffix _2. Failures matter as much as successes here: a refused call must leave
 * the document, the earlier files and the pictures in place.
 */
#include "foundation/documents/Documents.h"
#include "host/document/Link.h"
#include "host/document/Walk.h"
#include "labels/data/LabelTags.h"
#include "support/FacadeTest.h"
#include "support/Shop.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

using ProductDocuments = FacadeTest;

TEST_F(ProductDocuments, TheProductDecidesThePageCount) {
    // Each product asks for 4 pages, but only the exact "Y" gets them. The lower-case "y" does not
    // count as a form set, so the sides decide: 양면 (both sides) gives 2 pages and 단면 (one side)
    // gives 1.
    const std::tuple<const char*, const char*, int32_t> rows[] = {{"Y", "양면", 4}, {"y", "양면", 2}, {"N", "단면", 1}};
    for (const auto& [formSet, colors, pages] : rows) {
        ProductMetaData product = CardProduct();
        product.NCRPaperUsed = formSet;
        product.PrintingColors = colors;
        product.DocumentPageNum = "4";
        EXPECT_THAT(NewDocument(product).Pages(), SizeIs(pages));
    }
}

TEST_F(ProductDocuments, SizesGoBothWaysAndOneThatIsRefusedChangesNothing) {
    const UIDRef document = NewDocument().GetUIDRef();
    EXPECT_EQ(Facade().SaveDocument(document), kFailure) << "it has no file";
    ProductMetaData product = CardProduct();
    product.PaperWidth = "215.900mm";
    ASSERT_EQ(Facade().UpdateDocumentFromProduct(document, product), kSuccess);
    // The width differs from the stored one so that a partial update would show. The bleed of -1
    // refuses the whole product, and the width read back below is still 215.900.
    product.PaperWidth = "100";
    product.PaperBleedTop = "-1";
    EXPECT_EQ(Facade().UpdateDocumentFromProduct(document, product), kFailure);
    EXPECT_EQ(Facade().NewDocumentFromProduct(product), kFailure);

    // The product is both input and output: its name goes to the front document, while the sizes,
    // the bleeds, the orientation and the creation date are filled in from there.
    ProductMetaData taken{.ProductName = "Taken"};
    ASSERT_EQ(Facade().StoreProductInFrontDocument(taken), kSuccess);
    EXPECT_THAT((std::array{taken.PaperWidth, taken.PaperHeight, taken.PaperBleedTop, taken.PaperBleedBottom,
                            taken.PaperBleedInside, taken.PaperBleedOutside, taken.DocumentCreateDate, Front().Name()}),
                ElementsAre("215.900", "50.000", "1.500", "2.000", "3.000", "4.000", kNow, "Taken"));
    EXPECT_TRUE(taken.PaperLandscape);
}

TEST_F(ProductDocuments, ATemplatesCopyKeepsItsPictureAndOverwritesNoOther) {
    ASSERT_EQ(Facade().SaveDocument(OpenCard().GetUIDRef()), kSuccess);
    // This file occupies the name that the copy would take, so the copy must move on to
    // card_2.indd. Its content is plain text, which also serves below as a document that cannot be
    // opened.
    const IDFile earlier = WriteFile(home_ / "Corvane/Order/Temp/card.indd", "a customer's work");
    ProductMetaData product{.ProductName = "Mine", .UseTemplateFile = true, .TemplatePath = "C:\\Design\\card.indd"};
    IDocument& copy = NewDocument(product);
    EXPECT_EQ(copy.File(), home_ / "Corvane/Order/Temp/card_2.indd");
    EXPECT_EQ(ReadFile(earlier), "a customer's work");
    EXPECT_EQ(GetItemLabelTag(tag::kUsedTemplate, copy.Pages().front()), "true");
    ASSERT_EQ(Facade().OpenDocumentFile(copy.File()), kSuccess);
    EXPECT_THAT(warnings_, IsEmpty());

    product.TemplatePath = "C:\\Design\\gone.indd";
    EXPECT_EQ(Facade().NewDocumentFromProduct(product), kFailure);
    EXPECT_EQ(Facade().OpenDocumentFile(earlier), kFailure);
    // The link preferences are read after one successful open and two failures, so no path may
    // leave either of them switched on.
    EXPECT_THAT(GetSession().GetWorkspace().GetLinkPreferences(), FieldsAre(false, false));
}

class Packages : public FacadeTest {
protected:
    ErrorCode Build() { return Facade().BuildTemplateRegisterPackage(form_, kOut, "C:\\Server\\Work\\"); }
    // The stamp is part of the name itself: "/json.txt" leads into the package's folder, ".txt" to
    // the record beside it, and "_2" to the second package of the same second.
    IDFile Out(const std::string& rest) { return shop_ / ("Template/" + (kStamp + rest)); }

    static constexpr char kOut[] = "C:\\Server\\Template\\";
    Shop shop_{home_.Folder()};
    // The quotation mark in Company is there to prove that the record escapes it.
    FormInfoRecord form_{.DealerId = "d", .FormType = "card", .Company = "A\"B", .Name = "명함"};
};

TEST_F(Packages, AJobRunsOnThePackagesDocument) {
    WriteFile(home_ / "Design/Document fonts/licence.txt", "free");
    ASSERT_EQ(Facade().SaveDocument(OpenCard().GetUIDRef()), kSuccess);
    ASSERT_EQ(Build(), kSuccess);
    EXPECT_EQ(GetSession().GetDocuments().GetCount(), 0);
    EXPECT_THAT(shop_.List("Template/" + std::string(kStamp)),
                ElementsAre("card.indd", "json.txt", "preview.jpg", "template.pdf"));
    EXPECT_EQ(ReadFile(Out(".txt")),
              "{\t\"dealerid\":\"d\",\t\"formtype\":\"card\",\t\"company\":\"A\\\"B\",\t"
              "\"name\":\"명함\",\t\"hasSubInput\":\"false\",\t\"smallSize\":\"true\"}\r\n");
    EXPECT_THAT(ReadFile(Out("/json.txt")), HasSubstr("Job title"));
    EXPECT_THAT(Pdf(Out("/template.pdf")).Text(), Not(HasSubstr("Job title")));
    EXPECT_THAT(shop_.List("Work/card/Document fonts"), ElementsAre("licence.txt"));

    // With the original picture gone, the one image in the printed job can only come from what the
    // package kept.
    FileUtils::DeleteFile(home_ / "Design/photo.jpg");
    shop_.Drop(Shop::kWebSave, "job", {{"job.txt", R"({"Document": "card.indd", "Pages": [{"Page_Self": 10, "Items": [
        {"TextFrame_Self": 20, "Label": "Name", "Value": "홍길동"}]}]})"}});
    GetSession().GetIdleLoop().RunAll();
    EXPECT_THAT(shop_.Errors(), IsEmpty());
    const Pdf printed(shop_ / "Order/job.pdf");
    EXPECT_THAT(printed.Text(), HasSubstr("홍길동"));
    EXPECT_THAT(printed.Images(), SizeIs(1));
}

TEST_F(Packages, TwoInOneSecondGetAFolderEachAndNoNameLeadsOutOfIt) {
    // Separators become underscores, so ..\../Flyer turns into .._.._Flyer, a plain name. A bare
    // ".." has no separator to replace and would still lead to the parent folder, so it becomes
    // Untitled.
    for (const char* name : {"..\\../Flyer", ".."}) {
        NewFrontDocument().SetName(name);
        ASSERT_EQ(Build(), kSuccess);
    }
    EXPECT_THAT(shop_.List("Work"), ElementsAre(".._.._Flyer", "Untitled"));
    for (const char* file : {"/.._.._Flyer.indd", ".txt", "_2/Untitled.indd", "_2.txt"}) {
        EXPECT_TRUE(FileUtils::DoesFileExist(Out(file))) << file;
    }
}

TEST_F(Packages, ADocumentThatCouldNotBeSavedStaysOpenAndUnchanged) {
    IDocument& card = OpenCard();
    form_.UseCropMarks = true;
    // A file stands where the output folder should go, so the package cannot be written. The crop
    // marks asked for in the form must then not remain on the open document.
    WriteFile(home_ / "blocked", "a file");
    EXPECT_EQ(Facade().BuildTemplateRegisterPackage(form_, "C:\\blocked\\", "C:\\Server\\Work\\"), kFailure);
    ASSERT_EQ(&Front(), &card);
    EXPECT_FALSE(IsUseCropMarks(card.Pages().front()));
}

TEST_F(Packages, ACalendarsPicturesComeBackAlsoWhenItsPdfFails) {
    const auto build = [&] { return Facade().BuildCalendarTemplateRegisterPackage(form_, kOut, "C:\\Server\\Job\\"); };
    OpenCard();
    ASSERT_EQ(build(), kSuccess);
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd"));
    // Jobs open the copy in Work, so its links must lead from there to the pictures.
    IDocument& jobsCopy = **GetSession().GetDocuments().Open(shop_ / "Work/card.indd");
    EXPECT_EQ(LinksInUse(jobsCopy).at(0).Get<Link>().File(), shop_ / "Job/card/photo.jpg");
    GetSession().GetDocuments().Close(jobsCopy);

    // Every step reads the clock for its log line, which is the chance to put a folder in the PDF's way.
    CurrentEnvironment().clock = [&, clock = CurrentEnvironment().clock] {
        if (FileUtils::IsDirectory(Out("_2"))) FileUtils::CreateFolderIfNeeded(Out("_2/template.pdf"));
        return clock();
    };
    OpenCard();
    EXPECT_EQ(build(), kFailure);
    // The preview exists and the record does not: the build got as far as the PDF, and a failed
    // package leaves no .txt that would announce it.
    EXPECT_TRUE(FileUtils::DoesFileExist(Out("_2/preview.jpg")));
    EXPECT_FALSE(FileUtils::DoesFileExist(Out("_2.txt")));
    EXPECT_THAT(shop_.List("Job/card"), ElementsAre("photo.jpg"));
    // The replacement clock refers to this fixture, so it has to go before the fixture is
    // destroyed.
    CurrentEnvironment().clock = host::Environment().clock;
}

}  // namespace
}  // namespace corvane
