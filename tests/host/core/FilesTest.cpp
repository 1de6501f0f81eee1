/*
 * Exercises the host's file layer on real files in the fixture's home folder: mapping paths,
 * checking names, and opening, writing, copying, moving and locking. Several tests put an old file
 * in place and make an operation fail, to show that its content stays and that nothing else is
 * left in the folder. Readers are tested by changing the file on disk while they hold it.
 */
#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>

#include "host/core/FileStream.h"
#include "host/core/Files.h"
#include "host/core/HeldFolder.h"
#include "support/HostTest.h"
#include "support/Process.h"

namespace host {
namespace {

using support::ReadFile;
using support::WriteFile;
using testing::ElementsAre;

using Files = support::HostTest;

TEST_F(Files, MapDrivePathsIntoTheHomeFolder) {
    const std::string home = home_.Folder().SystemPath();
    // C: and paths without a drive start at the home folder, D: at a folder D within it. Doubled
    // and trailing separators and "." vanish, and ".." cannot climb above home, so the two in
    // C:\..\..\etc are dropped. A path that starts with a forward slash is a system path already.
    // An empty path, or one with a null character, gives an empty file.
    const std::pair<WideString, std::string> cases[] = {
        {R"(C:\Corvane\\Log\)", home + "/Corvane/Log"},
        {R"(\Log\)", home + "/Log"},
        {"c:/명함/./a.indd", home + "/명함/a.indd"},
        {R"(C:\)", home},
        {R"(d:\Jobs)", home + "/D/Jobs"},
        {R"(Work\a)", home + "/Work/a"},
        {R"(C:\..\..\etc)", home + "/etc"},
        {R"(/srv/shop\Log\)", "/srv/shop/Log"},
        {"", ""},
        {std::string("a\0b", 3), ""},
    };
    for (const auto& [path, expected] : cases) {
        const IDFile file(path);
        EXPECT_EQ(file.SystemPath(), expected);
        // The text form must lead back to the same file, for the empty one too.
        EXPECT_EQ(IDFile(FileUtils::SysFileToPMString(file)), file);
    }
}

TEST_F(Files, OfASystemPathAreNormalAndKnowTheirFolder) {
    // "." is dropped and ".." takes back the folder before it, so /srv/./shop/../a becomes /srv/a.
    // The root is its own parent, and ".." cannot leave it. Dots that belong to a name stay.
    const struct {
        std::string path;
        const char* normal;
        const char* parent;
    } cases[] = {
        {"/srv/shop/a.indd", "/srv/shop/a.indd", "/srv/shop"},
        {"/srv//shop/", "/srv/shop", "/srv"},
        {"/srv/./shop/../a", "/srv/a", "/srv"},
        {"/srv/shop/..", "/srv", "/"},
        {"/srv/.hidden/a.", "/srv/.hidden/a.", "/srv/.hidden"},
        {"/a", "/a", "/"},
        {"/", "/", "/"},
        {"/..", "/", "/"},
    };
    for (const auto& [path, normal, parent] : cases) {
        const IDFile file = IDFile::FromSystemPath(path);
        EXPECT_EQ(file.SystemPath(), normal) << path;
        EXPECT_EQ(file.Parent().SystemPath(), parent) << path;
    }
    // A relative path is completed from the process's current folder.
    EXPECT_EQ(IDFile::FromSystemPath("relative/a").Parent().SystemPath(),
              (std::filesystem::current_path() / "relative").string());
    EXPECT_TRUE(IDFile().Parent().empty());
}

TEST_F(Files, KnowTheirNamesAndWhatTheyLieIn) {
    const IDFile work = home_ / "Work";
    EXPECT_TRUE(work.Child(R"(a\..\b)").IsInside(work));
    // A folder does not lie inside itself. Work2 begins with the letters of Work, so comparing the
    // paths as plain text would wrongly accept it.
    for (const char* escape : {"", "..", R"(..\Work2\a)"}) EXPECT_FALSE(work.Child(escape).IsInside(work)) << escape;

    // Only the last dot of the last name parts off an extension: "a.b.indd" gives "a.b" and
    // "indd", while the dot in the folder v1.0 does not count.
    for (const auto& [name, base, extension] : {std::tuple("a.b.indd", "a.b", "indd"), {"v1.0/plain", "plain", ""}}) {
        EXPECT_EQ(FileUtils::GetBaseFileName(work.Child(name)), base);
        EXPECT_EQ(FileUtils::GetExtension(work.Child(name)), extension);
    }
}

TEST_F(Files, ThatComeFromOutsideAreOpenedThroughTheirFolderWithoutFollowingLinksOrWaiting) {
    const IDFile work = home_ / "Work";
    WriteFile(work.Child("a.png"), "a");
    WriteFile(work.Child("inner/c.png"), "c");
    WriteFile(home_ / "elsewhere/b.png", "");
    std::filesystem::create_symlink((home_ / "elsewhere").SystemPath(), (work.Child("shared")).SystemPath());
    std::filesystem::create_symlink((home_ / "elsewhere/b.png").SystemPath(), (work.Child("b.png")).SystemPath());
    // Opening a pipe to read normally blocks until a writer comes. None does here, so a lookup
    // that waited would hang the test.
    mkfifo(work.Child("pipe.png").SystemPath().c_str(), 0600);
    const auto held = HeldFolder::Open(work);
    ASSERT_THAT(held, Succeeds());
    // A null refusal means that the lookup succeeds. For gone.png it succeeds without a value,
    // since an absent file is no error.
    const struct {
        const char* path;
        std::optional<EntryKind> kind;
        const char* refusal;
    } cases[] = {
        {"a.png", EntryKind::kFile, nullptr},
        {"inner/c.png", EntryKind::kFile, nullptr},
        {"b.png", EntryKind::kLink, "is a symbolic link, and is refused"},
        {"shared/b.png", EntryKind::kFile, "shared: is a symbolic link, and is refused"},
        {"pipe.png", EntryKind::kOther, "is no plain file"},
        {"inner/../a.png", EntryKind::kFile, nullptr},
        {"gone.png", std::nullopt, nullptr},
    };
    for (const auto& [path, kind, refusal] : cases) {
        const IDFile file = work.Child(path);
        // The kind is that of the last name itself: b.png is a link, but shared/b.png is a plain
        // file reached through a linked folder. FindFile refuses both.
        EXPECT_EQ(FileUtils::GetEntryKind(file), kind) << path;
        const auto found = held->FindFile(file);
        if (refusal) {
            EXPECT_THAT(found, FailsWith(refusal)) << path;
        } else {
            ASSERT_THAT(found, Succeeds()) << path;
            EXPECT_EQ(found->has_value(), kind.has_value()) << path;
        }
    }
    // As an IDFile this path was found above; as plain text its ".." is refused.
    EXPECT_THAT(held->OpenFile(std::string_view("inner/../a.png")), FailsWith("leads out of the folder"));
    EXPECT_THAT(held->FindFile(home_ / "elsewhere/b.png"), FailsWith("lies outside"));
    // ListFiles includes the link to a file but leaves out the folder, the linked folder and the
    // pipe. List counts all five entries.
    EXPECT_THAT(FileUtils::ListFiles(work), ElementsAre(work.Child("a.png"), work.Child("b.png")));
    EXPECT_EQ(held->List().size(), 5);
}

TEST_F(Files, HeldFolderMovesAnEntryOverAnotherOnlyWhenAsked) {
    WriteFile(home_ / "from/a.png", "new");
    WriteFile(home_ / "to/a.png", "old");
    const auto from = HeldFolder::Open(home_ / "from");
    const auto to = HeldFolder::Open(home_ / "to");
    // The refused move must also leave its source in place, as the next one moves it again.
    EXPECT_THAT(from->Move("a.png", *to, "a.png", HeldFolder::Replace::kNo), FailsWith("cannot be moved"));
    EXPECT_EQ(ReadFile(home_ / "to/a.png"), "old");
    EXPECT_THAT(from->Move("a.png", *to, "a.png", HeldFolder::Replace::kYes), Succeeds());
    EXPECT_EQ(ReadFile(home_ / "to/a.png"), "new");
}

TEST_F(Files, OneProcessAtATimeHoldsAFoldersLock) {
    const auto first = FileLock::Take(home_.Folder());
    ASSERT_THAT(first, Succeeds());
    ASSERT_TRUE(first->has_value());
    // A separate process tries the lock while `first` still holds it. With --nonblock it fails at
    // once instead of waiting.
    const support::Outcome other = support::Run({"flock", "--nonblock", home_.Folder().SystemPath(), "true"});
    EXPECT_NE(other.exitCode, 0);
}

TEST_F(Files, WrittenAgainUnderTheirNameAreAnotherEntryThoughTheyHoldTheSame) {
    const IDFile file = WriteFile(home_ / "a.png", "");
    const auto before = FileUtils::GetEntry(file);
    EXPECT_EQ(FileUtils::GetEntry(file), before);
    // The content is the same empty text, so the difference cannot come from comparing contents.
    WriteFile(file, "");
    EXPECT_NE(FileUtils::GetEntry(file), before);
}

TEST_F(Files, RefuseNamesThatAreNoTextOrTooLong) {
    // A null pointer marks an accepted name. The byte FF never occurs in UTF-8, and ED A0 80 would
    // encode a surrogate, which UTF-8 forbids. The longest accepted name has 255 bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"명함 card.indd", nullptr},         {"ab\xFF", "no UTF-8"},
        {"\xED\xA0\x80", "no UTF-8"},        {"line\nfeed", "control character"},
        {"delete\x7F", "control character"}, {std::string(255, 'n'), nullptr},
        {std::string(256, 'n'), "too long"},
    };
    for (const auto& [name, words] : cases) {
        const Status checked =
            FileUtils::CheckFileName(IDFile::FromSystemPath(home_.Folder().SystemPath() + '/' + name));
        if (words) {
            EXPECT_THAT(checked, FailsWith(words)) << name;
        } else {
            EXPECT_THAT(checked, Succeeds()) << name;
        }
    }
}

TEST_F(Files, AppearWholeOrNotAtAll) {
    const IDFile file = WriteFile(home_ / "card.pdf", "old");
    const std::string large(1'000'000, 'x');
    {
        // Leaving the block without Close abandons the stream: the old content stays, and no
        // partial file remains beside it.
        FileStream abandoned(file);
        abandoned.Write(large);
        EXPECT_EQ(ReadFile(file), "old");
    }
    EXPECT_THAT(FileUtils::ListFiles(home_.Folder()), ElementsAre(file));

    FileStream stream(file);
    // A very large piece between two tiny ones must keep its place in the order.
    for (const std::string& piece : {std::string("<"), large, std::string(">")}) stream.Write(piece);
    ASSERT_THAT(stream.Close(), Succeeds());
    EXPECT_TRUE(ReadFile(file) == '<' + large + '>');
}

TEST_F(Files, SurviveAFullDisk) {
    const IDFile file = WriteFile(home_ / "card.pdf", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An unprivileged process could not raise the hard limit again
    // afterwards.
    const rlimit small{100, usual.rlim_max};

    // By default this signal ends a process that writes past the limit. Ignored, it lets the write
    // fail with an error that can be checked.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const Status written = FileUtils::WriteFile(file, std::string(200, 'x'));
    // Lifted before the checks, so that the limit of 100 bytes touches nothing but the write under
    // test.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(written, FailsWith("card.pdf: cannot be written"));
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_THAT(FileUtils::ListFiles(home_.Folder()), ElementsAre(file));
}

TEST_F(Files, HeldOpenAreReadInPartsAsTheyLieThoughAnotherTakesTheirName) {
    EXPECT_THAT(FileReader::Open(home_ / "missing"), FailsWith("missing: no such file"));
    EXPECT_THAT(FileReader::Open(home_.Folder()), FailsWith("is no plain file"));

    const IDFile file = WriteFile(home_ / "job.txt", "0123456789");
    auto reader = FileReader::Open(file);
    ASSERT_THAT(reader, Succeeds());
    const auto read = [&](uint64_t offset, size_t length) { return *reader->Read(offset, length); };
    EXPECT_EQ(reader->Size(), 10);
    EXPECT_EQ(read(3, 4), "3456");
    // An offset equal to the size is still valid and gives an empty text.
    EXPECT_EQ(read(10, 0), "");

    // The reader follows the file as it now is, not the size it had when opened: of the 4 bytes
    // asked for at offset 3, only "34" is left.
    std::filesystem::resize_file(file.SystemPath(), 5);
    EXPECT_EQ(read(3, 4), "34") << "cut where it lies";
    WriteFile(home_ / "other", "abcdefghij");
    // The rename gives the name to another file. The first one lives on for as long as the reader
    // holds it open.
    std::filesystem::rename((home_ / "other").SystemPath(), file.SystemPath());
    EXPECT_EQ(read(0, 10), "01234") << "not the file that took its name";
}

TEST_F(Files, ReplaceTheirNamesakeWhenCopiedOrMoved) {
    const IDFile first = WriteFile(home_ / "first", "one");
    const IDFile second = WriteFile(home_ / "second", "two");
    const IDFile third = WriteFile(home_ / "third", "three");

    // Copying a file onto itself must not empty it: its "one" goes on to the second file and, by
    // the move, to the third. The two failures after that must leave the first and third files as
    // they are.
    EXPECT_THAT(FileUtils::CopyFile(first, first), Succeeds());
    EXPECT_THAT(FileUtils::CopyFile(first, second), Succeeds());
    EXPECT_THAT(FileUtils::MoveFile(second, third), Succeeds());
    EXPECT_THAT(FileUtils::CopyFile(second, third), FailsWith("second: no such file"));
    EXPECT_THAT(FileUtils::MoveFile(first, home_ / "missing/first"), FailsWith("first: cannot be moved"));

    EXPECT_THAT(FileUtils::ListFiles(home_.Folder()), ElementsAre(first, third));
    EXPECT_EQ(ReadFile(third), "one");
}

}  // namespace
}  // namespace host
