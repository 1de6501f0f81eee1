/*
 * Places picture files in frames and follows what their links show as the files change, vanish,
 * come back or turn into symbolic links. Placing goes through the document's picture cache, so the
 * tests compare picture objects and count reads to see what is shared and what is read again. A
 * link takes notice of a change on disk when UpdateState is called, so the tests call it after
 * they touch a file.
 */
#include <filesystem>
#include <thread>

#include "host/core/Commands.h"
#include "host/core/Limits.h"
#include "host/core/WorkCounts.h"
#include "host/document/Graphic.h"
#include "host/document/Link.h"
#include "host/document/Walk.h"
#include "host/document/pictures/PictureCache.h"
#include "support/DocumentBuilder.h"
#include "support/HostTest.h"
#include "support/Pictures.h"

namespace host {
namespace {

using namespace support;

class Links : public HostTest {
protected:
    // Each call makes a new frame, so placing one file many times tests whether the frames share a
    // link.
    Link& Place(const IDFile& file) {
        return (*PlacePicture(builder_.GraphicFrame({10, 20, 50, 60}), file))->GetLink().Get<Link>();
    }

    DocumentBuilder builder_;
    // 600 by 300 pixels at 300 pixels per inch are 2 by 1 inches, or 144 by 72 points. The file
    // below is written from these bytes, so this member must be declared first.
    const std::string photo_ = Jpeg(QuarteredBitmap(600, 300), 300);
    const IDFile file_ = WriteFile(home_ / "photo.jpg", photo_);
};

TEST_F(Links, APictureIsPlacedAtItsNaturalSizeAndAFailureLeavesItThere) {
    Frame& frame = builder_.GraphicFrame({10, 20, 50, 60});
    ASSERT_THAT(PlacePicture(frame, file_), Succeeds());
    EXPECT_THAT(PlacePicture(frame, home_ / "absent.jpg"), FailsWith("absent.jpg"));
    EXPECT_THAT(PlacePicture(frame, WriteFile(home_ / "cut.jpg", photo_.substr(0, 900))),
                FailsWith("cut.jpg: bad JPEG"));
    // The picture starts at the frame's corner: 10 + 144 is 154 and 20 + 72 is 92. Both failed
    // attempts left it in place.
    EXPECT_EQ(frame.GetGraphic()->BoundsInParent(), (PMRect{10, 20, 154, 92}));
}

TEST_F(Links, OneFileIsOneLinkAndOnePictureAcrossRollbacks) {
    AbortableCmdSeq sequence;
    // A weak pointer does not keep the picture alive, so the later comparisons hold only if
    // something else still owns the same object after the rollback.
    const std::weak_ptr<const Picture> first = Place(file_).Shown();
    sequence.RollBack();
    for (int count = 0; count < 100; ++count) ASSERT_EQ(Place(file_).Shown(), first.lock());
    EXPECT_EQ(LinksInUse(builder_.Document()).size(), 1U);
    // Another file with the same bytes shares the picture, although it has its own path.
    EXPECT_EQ(Place(WriteFile(home_ / "twin.jpg", photo_)).Shown(), first.lock());
}

TEST_F(Links, AFileThatChangesIsAnotherPictureAndTheEarlierOneIsKept) {
    // Of one size and in quick succession, so that the file's attributes hardly tell them apart.
    std::vector<Link*> links;
    for (int32_t resolution = 100; resolution < 120; ++resolution) {
        FileUtils::DeleteFile(file_);
        links.push_back(&Place(WriteFile(file_, Jpeg(SolidBitmap({1, 2, 3}), resolution))));
    }
    // By now the path holds the picture of 119 pixels per inch, yet each link must still show the
    // resolution it was placed with, from 100 upwards.
    for (int32_t resolution = 100; Link * link : links) {
        link->UpdateState();
        EXPECT_EQ(link->Shown()->Info().pixelsPerInch, resolution++);
    }
}

TEST_F(Links, AFileSwappedForALinkAfterItWasReadIsRefused) {
    const IDFile work = home_ / "Work";
    builder_.Document().Pictures().KeepWithin({{work}});
    WriteFile(home_ / "elsewhere/photo.jpg", photo_);
    // The file itself, or a folder on the way to it, becomes a link to the same picture.
    const std::pair<const char*, const char*> cases[] = {{"photo.jpg", "photo.jpg"}, {"shared/photo.jpg", "shared"}};
    for (const auto& [path, swapped] : cases) {
        const IDFile file = WriteFile(work.Child(path), photo_);
        // The first placing makes the file known. The second must notice the swap, although the
        // path and the bytes it leads to are the same.
        ASSERT_THAT(PlacePicture(builder_.GraphicFrame({10, 20, 50, 60}), file), Succeeds()) << path;
        std::filesystem::remove_all(work.Child(swapped).SystemPath());
        // The target matches what was removed: a file for a file, a folder for a folder. Either
        // way the path still leads to a picture.
        const IDFile target = std::string_view(swapped) == path ? home_ / "elsewhere/photo.jpg" : home_ / "elsewhere";
        std::filesystem::create_symlink(target.SystemPath(), work.Child(swapped).SystemPath());
        EXPECT_THAT(PlacePicture(builder_.GraphicFrame({10, 20, 50, 60}), file),
                    FailsWith("is a symbolic link, and is refused"))
            << path;
    }
}

TEST_F(Links, AFileThatCannotBeShownIsJudgedOnceWhileItStaysTheSame) {
    const IDFile cut = WriteFile(home_ / "cut.jpg", photo_.substr(0, photo_.size() / 2));
    // Sparse, so that it costs no disk: it must not be read at all.
    const IDFile huge = WriteFile(home_ / "huge.jpg", photo_);
    std::filesystem::resize_file(huge.SystemPath(), limits::kMaxPictureFileBytes + 1);
    // A file that changed a moment ago may change again unseen, and is read each time until then.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The counter starts again here, so that it covers just the placings below.
    CountedWork() = {};
    Frame& frame = builder_.GraphicFrame({10, 20, 50, 60});
    for (int32_t record = 0; record < 100; ++record) {
        ASSERT_THAT(PlacePicture(frame, cut), FailsWith("cut.jpg: "));
        ASSERT_THAT(PlacePicture(frame, huge), FailsWith("huge.jpg: a picture file of 536870913 bytes is too large"));
    }
    // Of 200 failed placings, the damaged file is read once and the huge one not at all, because
    // its size alone refuses it.
    EXPECT_EQ(CountedWork().picturesRead, 1);

    // New contents make the earlier judgement void, which costs the second read.
    WriteFile(cut, photo_);
    EXPECT_THAT(PlacePicture(frame, cut), Succeeds());
    EXPECT_EQ(CountedWork().picturesRead, 2);
}

TEST_F(Links, AMissingFileShowsItsPreviewUntilItIsBack) {
    Link& link = Place(file_);
    FileUtils::DeleteFile(file_);
    link.UpdateState();
    EXPECT_EQ(link.State(), LinkState::kMissing);
    // The preview is 512 pixels wide and the photo 600, so the width tells which one is shown.
    // Embedding needs the file itself and fails.
    EXPECT_EQ(link.Shown()->Info().width, 512);
    EXPECT_THAT(link.Embed(), FailsWith("missing"));

    WriteFile(file_, photo_);
    link.UpdateState();
    EXPECT_EQ(link.State(), LinkState::kNormal);
    EXPECT_EQ(link.Shown()->Bytes(), photo_);
}

TEST_F(Links, CanBeRelinkedAndEmbedded) {
    Link& link = Place(file_);
    EXPECT_THAT(link.Relink(home_ / "absent.jpg"), FailsWith("absent.jpg"));
    EXPECT_EQ(link.File(), file_);

    const IDFile other = WriteFile(home_ / "other.png", Png(QuarteredBitmap(8, 8)));
    ASSERT_THAT(link.Relink(other), Succeeds());
    // The first link now belongs to the other file, so placing the old file again must make a new
    // link.
    EXPECT_NE(&Place(file_), &link);
    ASSERT_THAT(link.Embed(), Succeeds());
    FileUtils::DeleteFile(other);
    // An embedded link carries its picture, so deleting the file does not turn its state to
    // missing.
    link.UpdateState();
    EXPECT_EQ(link.State(), LinkState::kEmbedded);
    EXPECT_EQ(link.Shown()->Info().width, 8);
}

}  // namespace
}  // namespace host
