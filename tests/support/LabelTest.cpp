/*
 * Makes labelled items and front documents for the label tests, and takes the fixture's document
 * through files and back. QRCodeLabel builds on Label and adds a type and a tag;
 * NewFrontDocumentAt first steers the allocator, then leaves the rest to NewFrontDocument. The
 * fixture's methods write to fixed names in its home folder, so a second call uses the same path
 * again.
 */
#include "support/LabelTest.h"

#include "api/ICorvaneModelFacade.h"
#include "host/document/file/DocumentFile.h"
#include "labels/data/LabelTags.h"

namespace support {

using namespace corvane;

UIDRef Label(PageItem& item, const PMString& name) {
    const UIDRef label = item.GetUIDRef();
    EXPECT_EQ(UtilsBoss::QueryUtils<ICorvaneModelFacade>()->SetLabelDataOfItem(label, {.name = name}), kSuccess);
    SetCorvaneLabel(label, true);
    SetLabelName(label, name);
    return label;
}

UIDRef QRCodeLabel(Frame& frame, const PMString& name) {
    const UIDRef label = Label(frame, name);
    SetLabelType(label, "qrcode");
    SetLabelTag(label, "URL");
    return label;
}

IDocument& NewFrontDocument(const PageSetup& setup, int32_t pageCount, int32_t pagesPerSpread) {
    Documents& documents = GetExecutionContextSession().GetDocuments();
    IDocument& document = **documents.New(setup, pageCount, pagesPerSpread);
    documents.OpenLayoutWindow(document);
    return document;
}

IDocument& NewFrontDocumentAt(const IDataBase* closed) {
    // Takes blocks of a database's size until the allocator hands out the closed one's, which it then gets back first.
    constexpr size_t kMostBlocks = 100'000;
    std::vector<std::unique_ptr<std::byte[]>> taken;
    while (taken.size() < kMostBlocks) {
        taken.push_back(std::make_unique_for_overwrite<std::byte[]>(sizeof(IDataBase)));
        if (taken.back().get() == reinterpret_cast<const std::byte*>(closed)) {
            taken.pop_back();
            break;
        }
    }
    // The blocks in `taken` live until this returns, so the allocator cannot hand one of them to
    // the new document in place of the address just freed. If the limit was reached without a
    // match, this is a plain new document.
    return NewFrontDocument();
}

std::string LabelTest::Bytes() const {
    const IDFile file = home_ / "bytes.indd";
    EXPECT_THAT(WriteDocumentFile(document_, file), Succeeds());
    return ReadFile(file);
}

IDocument& LabelTest::SavedAndOpened() {
    const IDFile file = home_ / "saved.indd";
    EXPECT_THAT(GetSession().GetDocuments().SaveAs(document_, file), Succeeds());
    const auto opened = GetSession().GetDocuments().Open(file);
    EXPECT_THAT(opened, Succeeds());
    return **opened;
}

}  // namespace support
