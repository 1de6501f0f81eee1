/*
 * Checks how plug-in data on the workspace is kept in workspace.json between sessions, and when
 * that file is written. A note stands for the plug-in data; tests change it directly or by a
 * command, start a new session with Restart and compare the file's text. The file maps an
 * implementation ID to the list of values streamed for it, here a text and a number.
 */
#include "host/app/Workspace.h"
#include "host/core/Commands.h"
#include "support/HostTest.h"
#include "support/SamplePlugIn.h"

namespace host {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr ClassID kNoteCommandBoss{0x901};

/// Notes "command" on its item.
class NoteCommand final : public Command {
public:
    using Command::Command;

    // Needs a first item that carries a Note. The number is not given and ends up as 0 in the
    // file.
    void Do() override { Query<Note>(GetItemList().at(0))->Set("command"); }
    PMString CreateName() const override { return "kNoteKey"; }
};

SamplePlugIn notePlugIn([](ObjectModel& model) {
    AddImplementation<Note>(model, kWorkspaceBoss);
    AddImplementation<NoteCommand>(model, kNoteCommandBoss, PMIID{0x901});
    model.AddInterface({kNoteCommandBoss, IID_ICOMMAND, ImplementationID{0x901}});
});

class StoredWorkspace : public HostTest {
protected:
    StoredWorkspace() : HostTest({&notePlugIn}) {}

    Note& GetNote() { return *Query<Note>(&GetSession().GetWorkspace()); }

    const IDFile file_ = home_ / "workspace.json";
};

TEST_F(StoredWorkspace, LastsFromOneRunToTheNext) {
    EXPECT_EQ(GetNote().Text(), "");
    Restart();
    // A session that only read its note leaves no file behind.
    EXPECT_FALSE(FileUtils::DoesFileExist(file_));

    // Quotes and the line break must be escaped in the file, while the Korean letters stand there
    // as they are.
    GetNote().Set("\"명함\"\n", -7);
    Restart();
    EXPECT_EQ(GetNote().Text(), "\"명함\"\n");
    EXPECT_EQ(ReadFile(file_), R"({"0x900": ["\"명함\"\n", -7]})"
                               "\n");
}

TEST_F(StoredWorkspace, IsWrittenWholeAtTheEndOfEachStepThatChangesIt) {
    const auto command = CmdUtils::CreateCommand(kNoteCommandBoss);
    command->SetItemList({GetSession().GetWorkspace().GetUIDRef()});
    // Outside a sequence the command is a step of its own, so the file is written by the time it
    // returns.
    ASSERT_EQ(CmdUtils::ProcessCommand(*command), kSuccess);
    EXPECT_EQ(ReadFile(file_), R"({"0x900": ["command", 0]})"
                               "\n");
    {
        const CommandSequence step;
        GetNote().Set("first");
        ASSERT_EQ(CmdUtils::ProcessCommand(*command), kSuccess);
        GetNote().Set("last", 2);
        // The note already says "last", but the file waits for the sequence to end.
        EXPECT_THAT(ReadFile(file_), HasSubstr("command"));
    }
    EXPECT_EQ(ReadFile(file_), R"({"0x900": ["last", 2]})"
                               "\n");
    // No temporary file may stay beside the written one.
    EXPECT_THAT(FileUtils::ListFiles(home_.Folder()), ElementsAre(file_));

    // A step that in the end has changed nothing writes nothing.
    WriteFile(file_, "untouched");
    {
        AbortableCmdSeq step;
        // The roll-back returns the note to "last" and 2. The foreign text in the file would show
        // up any write.
        ASSERT_EQ(CmdUtils::ProcessCommand(*command), kSuccess);
        step.RollBack();
    }
    EXPECT_EQ(ReadFile(file_), "untouched");
}

TEST_F(StoredWorkspace, KeepsTheDataOfAnAbsentPlugIn) {
    // No implementation is registered for 0xabc, yet its values must outlast two restarts and a
    // change to other data, without a warning.
    WriteFile(file_, R"({"0xabc": [true, 5, "theirs"]})");
    Restart();
    GetNote().Set("ours");
    Restart();

    EXPECT_EQ(ReadFile(file_), R"({"0x900": ["ours", 0], "0xabc": [true, 5, "theirs"]})"
                               "\n");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(StoredWorkspace, WarnsOfADamagedFileAndLeavesItAlone) {
    // In turn: broken JSON, a key that is no ID, a fraction, a missing number, values in the wrong
    // order, a number above the 32-bit maximum of 2147483647, and a value too many.
    for (const char* text :
         {"{", R"({"note": []})", R"({"0x900": [1.5]})", R"({"0x900": ["short"]})", R"({"0x900": [5, "swapped"]})",
          R"({"0x900": ["large", 3000000000]})", R"({"0x900": ["long", 1, 2]})"}) {
        SCOPED_TRACE(text);
        // Ends the running session first, so that it can neither write over the new text nor add
        // to the cleared warnings.
        session_.reset();
        warnings_.clear();
        WriteFile(file_, text);
        Restart();
        EXPECT_EQ(GetNote().Text(), "");
        // Ends this session too, so that the checks also cover what closing it does to the file.
        session_.reset();

        EXPECT_THAT(warnings_, ElementsAre(HasSubstr("workspace.json: plug-in data")));
        EXPECT_EQ(ReadFile(file_), text);
    }
}

TEST_F(StoredWorkspace, LosesNoOtherDataToOneDamagedStream) {
    // A truth value stands where the note expects its text, while the other entry is intact. The
    // test asks only that "theirs" survives, not whether the new note is written.
    WriteFile(file_, R"({"0x900": [false], "0xabc": ["theirs"]})");
    Restart();
    GetNote().Set("ours");
    Restart();
    EXPECT_THAT(ReadFile(file_), HasSubstr("theirs"));
}

}  // namespace
}  // namespace host
