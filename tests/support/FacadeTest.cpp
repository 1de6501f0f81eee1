/*
 * Drives the plug-in's facade as its user interface would, with sample products and files that are
 * copied into the temporary home folder. The document helpers expect the facade call to succeed
 * and then return whatever document is at the front.
 */
#include "support/FacadeTest.h"

#include "foundation/documents/PageItems.h"
#include "support/Shop.h"

namespace support {

using namespace corvane;

ProductMetaData CardProduct() {
    return {
        .PostPressList =
            {{.Code = "H01", .Name = "코팅", .Option1 = "무광", .Option3First = "12", .Option3Second = "7"}},
        .Category1 = "명함",
        .Category2 = "일반",
        .Category3 = "코팅",
        .ProductCode = "P1",
        .ProductName = "Card",
        .PaperWidth = "90",
        .PaperHeight = "50",
        .PaperBleedTop = "1.5",
        .PaperBleedBottom = "2",
        .PaperBleedInside = "3",
        .PaperBleedOutside = "4",
        .PrintingColors = "양면 8도",
        .Paper = "스노우",
    };
}

FacadeTest::FacadeTest() {
    Configure();
    CurrentEnvironment().clock = [] {
        // Years count from 1900 and months from 0, so 126 and 2 mean March 2026. The result must
        // agree with kNow and kStamp. A daylight saving flag of -1 lets mktime work it out for the
        // local time zone.
        std::tm now{.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 5, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
        return std::mktime(&now);
    };
}

ICorvaneServerModelFacade& FacadeTest::Facade() {
    return *UtilsBoss::QueryUtils<ICorvaneServerModelFacade>();
}

IDocument& FacadeTest::Front() {
    IDocument* front = GetSession().GetDocuments().Front();
    Assert(front != nullptr);
    return *front;
}

IDocument& FacadeTest::NewDocument(ProductMetaData product) {
    EXPECT_EQ(Facade().NewDocumentFromProduct(product), kSuccess);
    return Front();
}

IDocument& FacadeTest::OpenCard() {
    constexpr UID kPhotoFrame{25};
    EXPECT_EQ(Facade().OpenDocumentFile(WriteFile(home_ / "Design/card.indd", Example("card/card.indd"))), kSuccess);
    const IDFile photo = WriteFile(home_ / "Design/photo.jpg", Example("card/photo.jpg"));
    EXPECT_EQ(PlaceAndFitFile(Front().Ref(kPhotoFrame), photo), kSuccess);
    return Front();
}

Pdf FacadeTest::Uploaded(const std::string& part) {
    const std::vector<ServiceRequest> requests = service_.Requests();
    // Without a request, size() - 1 wraps round to the largest value and at() throws. Each call
    // overwrites the same uploaded.pdf.
    return Pdf(WriteFile(home_ / "uploaded.pdf", requests.at(requests.size() - 1).Part(part).content));
}

}  // namespace support
