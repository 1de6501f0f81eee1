/*
 * Drives orders through the facade against a test service with prepared answers, then examines the
 * PDF and form fields which that service received. The fixture prepares the "/order" answer and
 * holds the order record, PDF path and reply text that its tests work on. One test follows the
 * whole path from account and product data through a saved and reopened document to the upload.
 * The others cover renamed finishings, what an order leaves in the document, and orders that must
 * stop before a request goes out.
 */
#include "foundation/documents/Documents.h"
#include "labels/metadata/MetaDataMaps.h"
#include "support/FacadeTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

class Orders : public FacadeTest {
protected:
    // A later Answer for the same path replaces this one, which is how a test turns the accepting
    // service into a busy one.
    Orders() { service_.Answer("/order", "received"); }

    // Reads into a fresh record and ignores the result code, so an empty name means that the front
    // document holds no order. A front document must be open.
    PMString StoredConsumer() {
        OrderRecord stored;
        Facade().GetOrderMetaData(Front().GetUIDRef(), stored);
        return stored.OrderConsumerName;
    }

    // The record is not constant because submitting writes to it: OrderDate is filled in.
    OrderRecord order_{
        .OrderServiceURL = service_.Url("/order"), .OrderConsumerName = "홍길동", .OrderQuantity = "200"};
    IDFile pdf_ = home_ / "order.pdf";
    // Submitting appends to this text instead of replacing it.
    PMString reply_;
};

TEST_F(Orders, TheWholeRoadFromTheAccountToTheUploadedPdf) {
    service_.Answer("/account", R"({"result":"true"})");
    ASSERT_EQ(Facade().CheckAccount({service_.Url("/account"), "key", "s3cret"}, reply_), kSuccess);
    EXPECT_EQ(service_.Requests().back().Part("password").content, "s3cret");
    EXPECT_EQ(reply_, R"({"result":"true"})") << "the caller reads the account from the answer";

    // RequestURL below joins the base URL with "/options" and "/C1", which gives this path.
    service_.Answer("/options/C1",
                    R"({"카테고리코드": "C1", "규격": [{"크기": {"가로사이즈": "215.9", "세로사이즈": "50"}}]})");
    service_.Answer("/swatches", R"([{"Swatch": [{"SwatchName": "Gold", "ColorType": "Spot", "ColorSpace": "CMYK",
                                                  "Color": [0, 20, 80, 10]}]}])");
    PMString optionsText, swatchesText;
    CategoryOptionsPR options;
    CatalogueMap<CorvaneSwatchPR> swatches;
    ASSERT_EQ(Facade().RequestURL(service_.Url(), {"/options", "/C1"}, optionsText), kSuccess);
    ASSERT_EQ(Facade().HttpPost(service_.Url(), "/swatches", swatchesText), kSuccess);
    // Empty text is refused, and the same options object can still be filled by the next call.
    EXPECT_EQ(Facade().ParseCategoryOptions("", options), kFailure);
    ASSERT_EQ(Facade().ParseCategoryOptions(optionsText, options), kSuccess);
    ASSERT_EQ(Facade().ParseSwatches(swatchesText, swatches), kSuccess);

    ProductMetaData product = CardProduct();
    product.ProductCode = options.categoryCode;
    // Sizes are keyed by their position written as text, so "0" is the first one. Its width
    // "215.9" ends up in the PDF as "215.900mm".
    product.PaperWidth = options.standardSizes.at("0")->width;
    IDocument& made = NewDocument(product);
    // A null swatch under "none" does not make the call fail.
    ASSERT_EQ(Facade().CreateSwatches({{"Gold", swatches.at("Gold").get()}, {"none", nullptr}}), kSuccess);
    // The shape refers to Gold by its UID, so the swatch has to exist first, and the colour is on
    // the page before the spot colour metadata is updated.
    DocumentBuilder(made).Shape({10, 10, 50, 50}, {made.FindSwatch("Gold")->GetUID()});
    ASSERT_EQ(Facade().UpdateSpotColorMetaData(), kSuccess);
    ASSERT_EQ(SaveDocumentAs(made, home_ / "My card.indd"), kSuccess);
    // From here on the test uses Front() and no longer this reference. Closing and reopening shows
    // that the metadata survives in the saved file.
    CloseDocumentFile(made);

    ASSERT_EQ(Facade().OpenDocumentFile(home_ / "My card.indd"), kSuccess);
    // The title ends in the file name without its extension.
    EXPECT_EQ(Facade().GetDocumentProductTitle(Front().GetUIDRef()), "명함:일반:코팅: My card");
    EXPECT_EQ(Facade().GetDocumentProductCode(Front().GetUIDRef()), "C1");
    EXPECT_THAT(GetMetaDataMap<ICorvaneMetaDataSpotColorSourceData>(Front()), ElementsAre(Pair("1", "Gold")));

    service_.Answer("/short", "http://s.example/1");
    ASSERT_EQ(Facade().CreateShortURL(Front().GetUIDRef(), {service_.Url(), "/short"}, {"Proof"}, pdf_), kSuccess);
    ASSERT_EQ(Facade().SubmitOrder(order_, pdf_, reply_), kSuccess);
    // A direct order sends "N" here, while an order for the cart sends "Y".
    EXPECT_EQ(service_.Requests().back().Part("Cart").content, "N");
    // The checks look at the bytes the service received, not at the file on disk.
    const Pdf uploaded = Uploaded("requestFile");
    EXPECT_EQ(uploaded.PageCount(), 2);
    EXPECT_THAT(uploaded.Plates(), Contains(Key("Gold")));
    const std::map<std::string, std::string> expected{
        {"corvane:ProductCode", "C1"},
        {"corvane:PaperWidth", "215.900mm"},
        {"corvane:PaperBleedTop", "1.500mm"},
        {"corvane:Paper", "스노우"},
        {"order:ConsumerName", "홍길동"},
        {"order:Quantity", "200"},
        {"shortenurl:Url1Url", "http://s.example/1"},
        {"shortenurl:Url1Title", "Proof"},
    };
    const auto xmp = uploaded.Xmp();
    // The packet may hold further entries; these must be among them.
    EXPECT_THAT(xmp, IsSupersetOf(expected));
    // exiftool leaves the Korean struct name out of its own names.
    EXPECT_THAT(xmp, Contains(Pair(AllOf(StartsWith("postpress:"), EndsWith("Option1")), "무광")));
    EXPECT_THAT(alerts_, IsEmpty());
    EXPECT_THAT(warnings_, IsEmpty());
    EXPECT_THAT(ReadLog(), Not(HasSubstr("s3cret")));
}

TEST_F(Orders, AFinishingWhoseNameXMLRefusesReachesThePrinterUnderANameThatItHolds) {
    ProductMetaData product = CardProduct();
    // XML names may hold no space and may not begin with a digit, and a colon separates a
    // namespace prefix. So "오시 가로" becomes "오시_가로", and "3:1" becomes "_3_1" with an underscore in
    // front and one for the colon.
    product.PostPressList = {{.Code = "H02", .Name = "오시 가로", .Option1 = "2"}, {.Code = "H03", .Name = "3:1"}};
    NewDocument(product);
    ASSERT_EQ(Facade().SubmitOrder(order_, pdf_, reply_), kSuccess);
    const Pdf uploaded = Uploaded("requestFile");
    // The space at the end of each fragment makes sure that the element name stops there.
    EXPECT_THAT(uploaded.XmpPacket(), AllOf(HasSubstr("<postpress:오시_가로 "), HasSubstr("<postpress:_3_1 ")));
    // exiftool leaves the Korean letters out of its own names.
    EXPECT_THAT(uploaded.Xmp(),
                IsSupersetOf({Pair("postpress:Tag_Option1", "2"), Pair("postpress:Tag_3_1Code", "H03")}));
    // The renaming is not silent: the log gives both the old and the new name.
    EXPECT_THAT(ReadLog(), HasSubstr(R"("오시 가로" is no XML name and is written as "오시_가로")"));
}

TEST_F(Orders, OnlyAnOrderThatReachedTheCartStaysInTheDocument) {
    NewDocument();
    // Text from before the call shows that the reply is appended behind it.
    reply_ = "an earlier error; ";
    EXPECT_EQ(Facade().SubmitOrderToCart(order_, pdf_, reply_), kSuccess);
    EXPECT_EQ(reply_, "an earlier error; received");
    EXPECT_EQ(order_.OrderDate, kNow);
    EXPECT_EQ(service_.Requests().back().Part("Cart").content, "Y");
    EXPECT_EQ(StoredConsumer(), "홍길동");

    // A successful direct order clears the consumer that the cart order had stored.
    EXPECT_EQ(Facade().SubmitOrder(order_, pdf_, reply_), kSuccess);
    EXPECT_EQ(StoredConsumer(), "");
    service_.Answer("/order", "busy", 503);
    EXPECT_EQ(Facade().SubmitOrderToCart(order_, pdf_, reply_), kFailure);
    EXPECT_EQ(StoredConsumer(), "");
    // The refused order counts too, since it did reach the service.
    EXPECT_THAT(service_.Requests(), SizeIs(3));
}

TEST_F(Orders, ALaterPdfCarriesNothingOfAnEarlierOrder) {
    const UIDRef document = NewDocument().GetUIDRef();
    ASSERT_EQ(Facade().SubmitOrderToCart(order_, pdf_, reply_), kSuccess);
    // The document has an order from the cart at this point, yet a plain export must not write it
    // into the PDF.
    ASSERT_EQ(Facade().ExportFrontDocumentPDF(pdf_, true), kSuccess);
    EXPECT_THAT(Pdf(pdf_).Xmp(), Not(Contains(Key(StartsWith("order:")))));

    // An empty list replaces the finishings, so the next upload has no postpress entry.
    Facade().SetPostPressMetaData(document, {});
    ASSERT_EQ(Facade().SubmitOrder(order_, pdf_, reply_), kSuccess);
    EXPECT_THAT(Uploaded("requestFile").Xmp(), Not(Contains(Key(StartsWith("postpress:")))));
}

// Each step removes one obstacle: first no document is open, then one without product data, then
// one with a product but a PDF path in a folder that does not exist. The request list stays empty
// throughout.
TEST_F(Orders, NothingIsSentWithoutADocumentAProductOrAPdf) {
    EXPECT_EQ(Facade().SubmitOrder(order_, pdf_, reply_), kFailure);
    NewFrontDocument();
    EXPECT_EQ(Facade().SubmitOrder(order_, pdf_, reply_), kFailure);
    NewDocument();
    EXPECT_EQ(Facade().SubmitOrderToCart(order_, home_ / "nowhere/order.pdf", reply_), kFailure);
    EXPECT_EQ(StoredConsumer(), "");
    EXPECT_THAT(service_.Requests(), IsEmpty());
}

}  // namespace
}  // namespace corvane
