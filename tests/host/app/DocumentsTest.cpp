/*
 * Drives the session's document list through creating, saving, closing and reopening documents,
 * and checks the signals, names, front window, selection and link states that result. A sample
 * plug-in puts a responder on a shared boss; it records the signals it hears and writes to the
 * document just before a save. The tests read that record through TakeSignals, which also empties
 * it, so an expectation covers only what happened since the previous take. The fixture starts with
 * one untitled document.
 */
#include "host/app/Documents.h"
#include "host/document/Link.h"
#include "host/document/Walk.h"
#include "support/DocumentBuilder.h"
#include "support/HostTest.h"
#include "support/Pictures.h"
#include "support/SamplePlugIn.h"

namespace host {
namespace {

using namespace support;
using enum DocumentSignal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr ClassID kListenerBoss{0x900};

class SignalList final : public CPMUnknown<IK2ServiceProvider> {
public:
    using CPMUnknown::CPMUnknown;

    std::span<const DocumentSignal> GetServiceIDs() const override {
        // Static, because the returned span only refers to the array and would dangle if the array
        // ended with the call.
        static constexpr DocumentSignal kWanted[] = {kBeforeOpen,  kOpenFailed,  kAfterOpen,  kRenamed,
                                                     kBeforeWrite, kWriteFailed, kAfterWrite, kBeforeClose};
        return kWanted;
    }
};

/// Notes on the document the name under which it is written.
class Listener final : public CPMUnknown<IResponder> {
public:
    using CPMUnknown::CPMUnknown;

    void Respond(const ISignalMgr& signal) override {
        heard.push_back(signal.signal);
        // The change is made after the signal and before the write, so a successful save has to
        // include it and a failed save has to take it back.
        if (signal.signal == kBeforeWrite) Query<Note>(signal.document)->Set(signal.document->Name());
    }

    std::vector<DocumentSignal> heard;
};

// Puts a note on documents, and on one boss both the provider that names the wanted signals and
// the responder that receives them.
SamplePlugIn listening([](ObjectModel& model) {
    AddImplementation<Note>(model, kDocumentBoss);
    for (const auto& [iid, factory] :
         {std::pair{IID_IK2SERVICEPROVIDER, ImplementationFactory::For<SignalList>(ImplementationID{0x901})},
          std::pair{IID_IRESPONDER, ImplementationFactory::For<Listener>(ImplementationID{0x902})}}) {
        model.AddFactory(factory);
        model.AddInterface({kListenerBoss, iid, factory.id});
    }
});

class OpenDocuments : public HostTest {
protected:
    OpenDocuments() : HostTest({&listening}) {}

    static std::vector<DocumentSignal> TakeSignals() {
        // The shared boss yields the same listener at each call, so emptying its record here
        // starts the next one.
        return std::exchange(Query<Listener>(&ObjectModel::Current().SharedBoss(kListenerBoss))->heard, {});
    }

    Documents& documents_ = GetSession().GetDocuments();
    // Must stay below documents_, since members are initialised in order of declaration and this
    // one calls through it.
    IDocument& document_ = **documents_.New(kSmallPage, 1, 1);
};

TEST_F(OpenDocuments, SignalTheirLifeAndSaveWhatRespondersChange) {
    ASSERT_THAT(documents_.SaveAs(document_, home_ / "card.indd"), Succeeds());
    ASSERT_THAT(documents_.Save(document_), Succeeds());
    documents_.Close(document_);
    // SaveAs gives kRenamed and a write pair, Save the write pair alone, Close one kBeforeClose.
    // Creating the document adds nothing to the list.
    EXPECT_THAT(TakeSignals(),
                ElementsAre(kRenamed, kBeforeWrite, kAfterWrite, kBeforeWrite, kAfterWrite, kBeforeClose));

    EXPECT_THAT(documents_.Open(home_ / "other.indd"), FailsWith("other.indd"));
    const auto opened = documents_.Open(home_ / "card.indd");
    ASSERT_THAT(opened, Succeeds());
    EXPECT_THAT(TakeSignals(), ElementsAre(kBeforeOpen, kOpenFailed, kBeforeOpen, kAfterOpen));
    // The note holds the new name, so the renaming came before kBeforeWrite and the responder's
    // change reached the file.
    EXPECT_EQ(Query<Note>(*opened)->Text(), "card.indd");
    EXPECT_EQ(documents_.GetCount(), 1);
}

TEST_F(OpenDocuments, StayAsTheyWereAfterAFailedSave) {
    // The folder does not exist, so the write fails after the renaming and the responder's change.
    // Name, file and note must all return to what they were, and no second kRenamed tells of it.
    EXPECT_THAT(documents_.SaveAs(document_, home_ / "no folder/card.indd"), FailsWith("card.indd"));
    EXPECT_THAT(TakeSignals(), ElementsAre(kRenamed, kBeforeWrite, kWriteFailed));
    EXPECT_EQ(document_.Name(), "Untitled-1");
    EXPECT_EQ(document_.File(), IDFile());
    EXPECT_EQ(Query<Note>(&document_)->Text(), "");
}

TEST_F(OpenDocuments, ComeToTheFrontByTheirWindowsAndTakeTheSelectionWithThem) {
    Selection& selection = GetSession().GetSelection();
    IDocument& second = **documents_.New(kSmallPage, 1, 1);
    // Two documents are open, but without a window neither counts as the front one.
    EXPECT_FALSE(documents_.Front());
    documents_.OpenLayoutWindow(document_);
    documents_.OpenLayoutWindow(second);
    EXPECT_EQ(documents_.Front(), &second);

    Frame& frame = DocumentBuilder(second).Text({0, 0, 50, 50}, "some words");
    selection.SelectText({*frame.GetStory(), 5, 10});
    // The selection 5 to 10 covers "words". Deleting 7 to 10 takes "rds" out of it, so it shrinks
    // to 5 to 7, "wo".
    frame.GetStory()->Delete(7, 10);
    EXPECT_EQ(selection.SelectedText().value().Text(), "wo");
    selection.SelectItems({frame.GetUIDRef()});
    EXPECT_FALSE(selection.SelectedText());

    // The selected frame belongs to the closing document, so it must leave the selection as the
    // other window comes to the front.
    documents_.Close(second);
    EXPECT_EQ(documents_.Front(), &document_);
    EXPECT_THAT(selection.SelectedItems(), IsEmpty());
}

TEST_F(OpenDocuments, FindOrReportMissingLinksIfTheWorkspaceSaysSo) {
    for (const char* name : {"moved.png", "lost.png"}) {
        const IDFile file = WriteFile((home_ / "old").Child(name), Png(QuarteredBitmap()));
        ASSERT_THAT(PlacePicture(DocumentBuilder(document_).GraphicFrame({0, 0, 9, 9}), file), Succeeds());
    }
    ASSERT_THAT(documents_.SaveAs(document_, home_ / "card.indd"), Succeeds());
    // Only moved.png gets a namesake in the Links folder beside the document. With the old files
    // deleted, both links lead nowhere, but one of them can be found again.
    WriteFile(home_ / "Links/moved.png", ReadFile(home_ / "old/moved.png"));
    for (const IDFile& file : FileUtils::ListFiles(home_ / "old")) FileUtils::DeleteFile(file);
    const auto firstLinkAfterOpening = [&]() -> Link& {
        return LinksInUse(**documents_.Open(home_ / "card.indd")).at(0).Get<Link>();
    };

    // With the preferences untouched, a missing link is marked as such but brings no warning.
    EXPECT_EQ(firstLinkAfterOpening().State(), LinkState::kMissing);
    EXPECT_THAT(warnings_, IsEmpty());

    GetSession().GetWorkspace().SetLinkPreferences({.checkLinks = true, .findMissingLinks = true});
    EXPECT_EQ(firstLinkAfterOpening().File(), home_ / "Links/moved.png");
    // The link that was found again is not reported.
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("lost.png")));
}

}  // namespace
}  // namespace host
