/*
 * Gives render tests a small document and two ways to look at it: Export writes it as a PDF and
 * opens that, Draw rasterises the spread of its first page. A test adds content through build_ or
 * Place, changes settings through document_, then renders; both names reach the same document.
 */
#pragma once

#include "host/core/ObjectModel.h"
#include "host/document/Link.h"
#include "host/render/Snapshot.h"
#include "support/DocumentBuilder.h"
#include "support/Pdf.h"

namespace host {

inline const support::Pixel kWhite{255, 255, 255};
inline const support::Pixel kRed{255, 0, 0};
inline const support::Pixel kGreen{0, 255, 0};
inline const support::Pixel kBlue{0, 0, 255};

/// A small document with inks that any renderer shows alike.
class RenderTest : public support::HostTest {
protected:
    explicit RenderTest(int32_t pageCount = 1, int32_t pagesPerSpread = 1)
        : build_(support::kSmallPage, pageCount, pagesPerSpread) {}

    support::Pdf Export(const PdfExportOptions& options = {}) {
        return support::Pdf::Of(document_, home_ / "out.pdf", options);
    }

    support::PageImage Draw(const SnapshotOptions& options = {}) {
        const Result<Snapshot> snapshot = Snapshot::Draw(document_.GetPage(0).GetSpread(), options);
        // The image is given the resolution after scaling, so 72 pixels per inch at a scale of 2
        // become 144.
        return {snapshot->Pixels(), options.pixelsPerInch * options.scale};
    }

    /// A new frame that the picture fills.
    Frame& Place(const PMRect& bounds, const IDFile& file) {
        Frame& frame = build_.GraphicFrame(bounds);
        EXPECT_THAT(PlacePicture(frame, file), Succeeds());
        Fit(frame, Fitting::kContentToFrame);
        return frame;
    }

    void SetBleed(const Insets& bleed) {
        PageSetup setup = document_.Setup();
        setup.bleed = bleed;
        EXPECT_THAT(document_.ChangeSetup(setup), Succeeds());
    }

    /// Gives the boss an interface, as a plug-in would.
    template <class Implementation>
    static void Register(ClassID boss) {
        // The boss's own number serves as the implementation ID, so two implementations registered
        // for one boss would share an ID.
        const ImplementationID id{static_cast<uint32_t>(boss)};
        ObjectModel::Current().AddFactory(ImplementationFactory::For<Implementation>(id));
        ObjectModel::Current().AddInterface({boss, Implementation::kDefaultIID, id});
    }

    // This has to stay the first member, since those below are initialised from it in the order of
    // declaration.
    support::DocumentBuilder build_;
    IDocument& document_ = build_.Document();
    const Paint red_ = build_.Process("Red", Color::RGB(1, 0, 0));
    const Paint green_ = build_.Process("Green", Color::RGB(0, 1, 0));
    const Paint blue_ = build_.Process("Blue", Color::RGB(0, 0, 1));
};

}  // namespace host
