#include "api/ICorvaneModelFacade.h"
#include "foundation/documents/Documents.h"
#include "support/FacadeTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

/// A caller keeps references into a document that is closed meanwhile, by itself or by an operation, and the next
/// document takes the memory of the closed one, with a labelled frame of the same UID.
class ClosedDocuments : public FacadeTest {
protected:
    static UIDRef LabelledFrame(IDocument& document) {
        return Label(DocumentBuilder(document).GraphicFrame({10, 10, 40, 40}), "Name");
    }

    static PMString NameOf(const UIDRef& item) {
        CorvaneLabelRecord record;
        EXPECT_EQ(Labels().GetLabelDataOfItem(item, record), kSuccess);
        return record.name;
    }

    static ICorvaneModelFacade& Labels() { return *UtilsBoss::QueryUtils<ICorvaneModelFacade>(); }
};

TEST_F(ClosedDocuments, AReferenceIntoOneFailsWhoeverClosedItAndChangesNothingOfTheNext) {
    service_.Answer("/register", "ok");
    const auto registration = [&](const UIDRef& document) {
        TemplateRegRecord record{.URL = service_.Url("/register")};
        PMString reply;
        return Facade().RegisterTemplate(document, record, reply);
    };
    // The HTTP library keeps for good some of what its first transfer takes, which could be the closed document's.
    ASSERT_EQ(registration(NewFrontDocument().GetUIDRef()), kSuccess);

    const struct {
        const char* closer;
        std::function<ErrorCode(const UIDRef& document)> close;
    } closers[] = {
        {"its caller",
         [](const UIDRef& document) {
             CloseDocumentFile(*FindDocument(document));
             return kSuccess;
         }},
        {"a registration", registration},
        {"a package",
         [](const UIDRef&) {
             FormInfoRecord form{.FormType = "card"};
             return Facade().BuildTemplateRegisterPackage(form, "C:\\Server\\Template\\", "C:\\Server\\Work\\");
         }},
    };
    ProductMetaData stale = CardProduct();
    stale.ProductName = "Stale";

    for (const auto& [closer, close] : closers) {
        SCOPED_TRACE(closer);
        IDocument& first = NewFrontDocument();
        const IDataBase* address = &first.GetDataBase();
        const UIDRef document = first.GetUIDRef();
        const UIDRef frame = LabelledFrame(first);
        ASSERT_EQ(close(document), kSuccess);
        ASSERT_EQ(GetSession().GetDocuments().GetCount(), 0);

        IDocument& next = NewFrontDocumentAt(address);
        const UIDRef nextFrame = LabelledFrame(next);
        ASSERT_EQ(nextFrame.GetUID(), frame.GetUID());
        ASSERT_EQ(Facade().SetProductMetaData(next.GetUIDRef(), CardProduct()), kSuccess);
        const PMString title = Facade().GetDocumentProductTitle(next.GetUIDRef());

        EXPECT_EQ(Facade().SetProductMetaData(document, stale), kFailure);
        EXPECT_EQ(Facade().GetDocumentProductTitle(document), "");
        EXPECT_EQ(Labels().SetLabelDataOfItem(frame, {.name = "Stale", .visible = true}), kCorvaneLabelCmdError);
        CorvaneLabelRecord record;
        EXPECT_EQ(Labels().GetLabelDataOfItem(frame, record), kFailure);
        StoreMenuMap items;
        EXPECT_EQ(Facade().GetStoreMenuItems(frame, items), kFailure);

        EXPECT_EQ(Facade().GetDocumentProductTitle(next.GetUIDRef()), title);
        EXPECT_EQ(NameOf(nextFrame), "Name");
        EXPECT_FALSE(nextFrame.Get<Frame>().HasAdornment(kCorvaneLabelAdornmentBoss));
        CloseDocumentFile(next);
    }
}

}  // namespace
}  // namespace corvane
