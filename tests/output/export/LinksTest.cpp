/*
 * Runs the operations on a document's linked pictures against real files: embedding, copying with
 * relinking, and renaming to proxies during an export. Each test breaks one file or blocks one
 * name, then checks that the other links are still handled and that no file's bytes are lost.
 */
#include "host/document/Graphic.h"
#include "host/document/Link.h"
#include "output/export/Links.h"
#include "support/LabelTest.h"
#include "support/Pictures.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

class Links : public LabelTest {
protected:
    /// Places a picture that is unlike every other.
    Link& Place(const std::string& path) {
        // The right side is evaluated before bytes_[path] adds its entry, so the red values run 0,
        // 1, 2 and so on.
        bytes_[path] = Png(SolidBitmap({static_cast<uint8_t>(bytes_.size()), 0, 0}));
        const auto graphic = PlacePicture(build_.GraphicFrame({0, 0, 9, 9}), WriteFile(home_ / path, bytes_[path]));
        return (*graphic)->GetLink().Get<Link>();
    }

    // The expected content by path below home_, against which files are compared after an
    // operation.
    std::map<std::string, std::string> bytes_;
};

TEST_F(Links, EmbeddingReportsAPictureThatIsGoneAndEmbedsTheOthers) {
    Link& embedded = Place("embedded.png");
    EXPECT_EQ(EmbedAllLinks(document_), kSuccess);
    // An embedded picture no longer needs its file, so the next call still succeeds.
    FileUtils::DeleteFile(embedded.File());
    EXPECT_EQ(EmbedAllLinks(document_), kSuccess);

    FileUtils::DeleteFile(Place("gone.png").File());
    const Link& later = Place("later.png");
    EXPECT_EQ(EmbedAllLinks(document_), kFailure);
    EXPECT_EQ(later.State(), LinkState::kEmbedded);
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("gone.png")));
}

TEST_F(Links, CopiesOfOneNameKeepApartAndAFailedOneIsNotRelinked) {
    const Link& first = Place("a/logo.png");
    const Link& gone = Place("a/gone.png");
    const Link& second = Place("b/logo.png");
    // This file already holds the name in the target folder, so the first copy becomes logo_2.png
    // and the second must find yet another.
    const Link& resident = Place("package/logo.png");
    FileUtils::DeleteFile(gone.File());

    EXPECT_EQ(CopyAndRelinkAllLinks(document_, R"(C:\package\)"), kFailure);
    EXPECT_EQ(first.File(), home_ / "package/logo_2.png");
    EXPECT_EQ(gone.File(), home_ / "a/gone.png");
    EXPECT_EQ(ReadFile(first.File()), bytes_["a/logo.png"]);
    EXPECT_EQ(ReadFile(second.File()), bytes_["b/logo.png"]);
    EXPECT_EQ(ReadFile(resident.File()), bytes_["package/logo.png"]);
}

TEST_F(Links, ProxiesOverwriteNothingAndAllComeBack) {
    // Placed first so that its file moves to a_proxy_proxy.png and frees the name that a.png
    // needs. b.png stays linked as it is, because b_proxy.png is taken.
    Place("a_proxy.png");
    const Link& plain = Place("a.png");
    const Link& blocked = Place("b.png");
    WriteFile(home_ / "b_proxy.png", bytes_["b_proxy.png"] = "somebody's");

    const auto failingExport = [&]() -> ErrorCode {
        EXPECT_EQ(plain.State(), LinkState::kMissing);
        EXPECT_EQ(blocked.State(), LinkState::kNormal);
        EXPECT_EQ(ReadFile(home_ / "a_proxy_proxy.png"), bytes_["a_proxy.png"]);
        // An exception must end as kFailure with the files back under their names, not escape to
        // the caller.
        throw std::bad_alloc();
    };
    EXPECT_EQ(WithLinksAsProxies(document_, failingExport), kFailure);
    for (const auto& [path, bytes] : bytes_) EXPECT_EQ(ReadFile(home_ / path), bytes) << path;
}

TEST_F(Links, AFoldersFilesAreCopiedUnderTheirOwnNames) {
    for (const char* name : {"fonts/a.otf", "fonts/LICENSE", "fonts/below/b.ttf"}) WriteFile(home_ / name, name);
    // A missing target folder is a failure, whereas a missing source folder simply has nothing to
    // copy. Files in subfolders are not taken, so b.ttf is absent below.
    EXPECT_EQ(CopyFolderFiles(R"(C:\fonts\)", R"(C:\package\)"), kFailure);

    FileUtils::CreateFolderIfNeeded(home_ / "package");
    EXPECT_EQ(CopyFolderFiles(R"(C:\fonts\)", R"(C:\package\)"), kSuccess);
    EXPECT_EQ(CopyFolderFiles(R"(C:\missing\)", R"(C:\package\)"), kSuccess);
    EXPECT_THAT(FileUtils::ListFiles(home_ / "package"),
                ElementsAre(home_ / "package/LICENSE", home_ / "package/a.otf"));
}

}  // namespace
}  // namespace corvane
