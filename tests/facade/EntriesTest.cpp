/*
 * Checks that a reference into a closed document fails instead of reaching the document that takes
 * its place. MakeAndClose opens a document, keeps references into it and lets one of three closers
 * close it. The test then opens another document at the same address, with a frame of the same
 * UID, so that neither address nor UID can tell the two apart. Each use of the old references must
 * fail, and the new document must keep its title and label.
 */
#include "api/ICorvaneModelFacade.h"
#include "foundation/documents/Documents.h"
#include "support/FacadeTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

using Closer = std::function<ErrorCode(const UIDRef& document)>;

/// A caller keeps references into a document that is closed meanwhile, by itself or by an operation, and the next
/// document takes the memory of the closed one, with a labelled frame of the same UID.
class ClosedDocuments : public FacadeTest {
protected:
    struct Kept {
        UIDRef document;
        UIDRef frame;
        // Only a place to put the next document. After the closing it points to no live database
        // and must not be dereferenced.
        const IDataBase* address;
    };

    static UIDRef LabelledFrame(IDocument& document) {
        return Label(DocumentBuilder(document).GraphicFrame({10, 10, 40, 40}), "Name");
    }

    static ICorvaneModelFacade& Labels() { return *UtilsBoss::QueryUtils<ICorvaneModelFacade>(); }

    static Kept MakeAndClose(const Closer& close) {
        IDocument& document = NewFrontDocument();
        // All three are gathered while the document is open, and the label is made on the way, so
        // that the frame's UID is settled before the closing.
        const Kept kept{document.GetUIDRef(), LabelledFrame(document), &document.GetDataBase()};
        EXPECT_EQ(close(kept.document), kSuccess);
        // Proves that the closer really closed the document. Otherwise the later failures would be
        // tested against one that is still open.
        EXPECT_EQ(GetExecutionContextSession().GetDocuments().GetCount(), 0);
        return kept;
    }

    // Covers reads and writes, through the document and through the frame. The writes carry the
    // name "Stale", which would be seen in the next document if one of them got through.
    static void ExpectEveryUseToFail(const Kept& kept) {
        ProductMetaData stale = CardProduct();
        stale.ProductName = "Stale";
        EXPECT_EQ(Facade().SetProductMetaData(kept.document, stale), kFailure);
        EXPECT_EQ(Facade().GetDocumentProductTitle(kept.document), "");
        EXPECT_EQ(Labels().SetLabelDataOfItem(kept.frame, {.name = "Stale", .visible = true}), kCorvaneLabelCmdError);
        CorvaneLabelRecord record;
        EXPECT_EQ(Labels().GetLabelDataOfItem(kept.frame, record), kFailure);
        StoreMenuMap items;
        EXPECT_EQ(Facade().GetStoreMenuItems(kept.frame, items), kFailure);
    }
};

TEST_F(ClosedDocuments, AReferenceIntoOneFailsWhoeverClosedItAndChangesNothingOfTheNext) {
    service_.Answer("/register", "ok");
    const Closer registration = [&](const UIDRef& document) {
        TemplateRegRecord record{.URL = service_.Url("/register")};
        PMString reply;
        return Facade().RegisterTemplate(document, record, reply);
    };
    // The HTTP library keeps for good some of what its first transfer takes, which could be the closed document's.
    ASSERT_EQ(registration(NewFrontDocument().GetUIDRef()), kSuccess);

    // The first closes the document directly. The other two leave the closing to a facade
    // operation.
    const std::pair<const char*, Closer> closers[] = {
        {"its caller",
         [](const UIDRef& document) {
             CloseDocumentFile(*FindDocument(document));
             return kSuccess;
         }},
        {"a registration", registration},
        {"a package",
         [](const UIDRef&) {
             // This call names no document, so it depends on the one that MakeAndClose has just
             // opened being in front.
             FormInfoRecord form{.FormType = "card"};
             return Facade().BuildTemplateRegisterPackage(form, "C:\\Server\\Template\\", "C:\\Server\\Work\\");
         }},
    };
    for (const auto& [closer, close] : closers) {
        SCOPED_TRACE(closer);
        const Kept kept = MakeAndClose(close);
        IDocument& next = NewFrontDocumentAt(kept.address);
        const UIDRef nextFrame = LabelledFrame(next);
        // Without equal UIDs a stale frame reference could fail merely because its frame is not
        // found, and the test would prove nothing.
        ASSERT_EQ(nextFrame.GetUID(), kept.frame.GetUID());
        ASSERT_EQ(Facade().SetProductMetaData(next.GetUIDRef(), CardProduct()), kSuccess);
        // Read before the stale uses, to be compared after them.
        const PMString title = Facade().GetDocumentProductTitle(next.GetUIDRef());

        ExpectEveryUseToFail(kept);
        EXPECT_EQ(Facade().GetDocumentProductTitle(next.GetUIDRef()), title);
        EXPECT_EQ(Query<ICorvaneLabelData>(nextFrame)->GetLabelRecord().name, "Name");
        // The stale write asked for a visible label, so an adornment here would mean that it had
        // reached this frame.
        EXPECT_FALSE(nextFrame.Get<Frame>().HasAdornment(kCorvaneLabelAdornmentBoss));
        // Leaves no document open, as the count in the next round's MakeAndClose requires.
        CloseDocumentFile(next);
    }
}

}  // namespace
}  // namespace corvane
