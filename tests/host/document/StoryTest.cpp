/*
 * Tests how a story keeps its text, style runs, anchored objects and frames in step while it is
 * edited. One test compares random edits with a plain list holding a size for each character; the
 * others follow small texts whose positions can be counted by hand. The fixture gives every test a
 * new document with one empty story.
 */
#include <random>

#include "host/document/Story.h"
#include "host/document/Table.h"
#include "support/DocumentBuilder.h"
#include "support/HostTest.h"

namespace host {
namespace {

class Stories : public support::HostTest {
protected:
    support::DocumentBuilder builder_;
    Story& story_ = *builder_.Text({0, 0, 100, 100}, "").GetStory();
};

TEST_F(Stories, RunsAgreeWithAStyleKeptForEachCharacter) {
    // The fixed seed repeats the same edits on each run, so the step number in a failure leads
    // back to the edit.
    std::mt19937 random(1);
    const auto upTo = [&](int32_t highest) { return std::uniform_int_distribution(0, highest)(random); };
    std::vector<PMReal> sizes;
    PMReal sizeWhenEmpty = 12;

    for (int step = 0; step < 3000; ++step) {
        const int32_t start = upTo(story_.Length());
        const int32_t end = start + upTo(story_.Length() - start);
        // Only three sizes occur, so neighbouring runs often become equal and have to merge.
        const PMReal size = 1 + upTo(2);
        // An emptied story keeps the style of what was its first character, which must be noted
        // before the edit removes it.
        if (!sizes.empty()) sizeWhenEmpty = sizes.front();
        if (const int32_t kind = upTo(3); kind == 0) {
            story_.Insert(start, "abc");
            // Inserted text takes the size of the character before it. At position 0 there is
            // none, so it takes that of the first character, or the remembered one in an empty
            // story.
            sizes.insert(sizes.begin() + start, 3, start == 0 ? sizeWhenEmpty : sizes[static_cast<size_t>(start - 1)]);
        } else if (kind == 1) {
            story_.Append("d", {.pointSize = size});
            sizes.push_back(size);
        } else if (kind == 2) {
            story_.Delete(start, end);
            sizes.erase(sizes.begin() + start, sizes.begin() + end);
        } else {
            story_.Restyle(start, end, [&](CharacterStyle& style) { style.pointSize = size; });
            // Restyling an empty story fills nothing, but still sets the size for the text to
            // come.
            std::fill(sizes.begin() + start, sizes.begin() + end, sizeWhenEmpty = size);
        }

        std::vector<PMReal> found;
        for (const auto& run : story_.CharacterRuns().List()) {
            // Every later run must end beyond the one before and differ from it in size, so
            // unmerged or empty runs fail here. Ends count from the start of the story: ends 3 and
            // 4 give three characters and then one.
            ASSERT_TRUE(found.empty() || (run.end > Count(found) && run.style->pointSize != found.back())) << step;
            found.resize(static_cast<size_t>(run.end), run.style->pointSize);
        }
        ASSERT_EQ(found, sizes) << step;
    }
}

TEST_F(Stories, AParagraphIsStyledWholeAndTextTypedAtItsStartJoinsIt) {
    story_.Insert(0, "ab\rcd\ref");
    // The empty range at 4 lies in "cd\r", characters 3 to 5, and styles that whole paragraph. The
    // x typed at 3 belongs to it rather than to the return before it, so four characters are
    // right-aligned.
    story_.RestyleParagraphs(4, 4, [](ParagraphStyle& style) { style.alignment = Alignment::kRight; });
    story_.Insert(3, "x");
    std::string right;
    for (int32_t at = 0; at < story_.Length(); ++at)
        right += story_.ParagraphRuns().At(at).alignment == Alignment::kRight ? 'R' : '.';
    EXPECT_EQ(right, "...RRRR..");
}

TEST_F(Stories, StylesStayWithinTheLimitsAndSettingThemAgainChangesNothing) {
    story_.Append("a", {.pointSize = 1e9, .horizontalScale = NAN});
    EXPECT_EQ(story_.CharacterRuns().At(0).pointSize, 1296);
    EXPECT_EQ(story_.CharacterRuns().At(0).horizontalScale, 0.01);

    const uint64_t revision = story_.Revision();
    // The size is limited to 1296 before it is compared with the present one, so the story sees no
    // change.
    story_.Restyle(0, 1, [](CharacterStyle& style) { style.pointSize = 1e9; });
    EXPECT_EQ(story_.Revision(), revision);
}

TEST_F(Stories, AnchoredObjectsMoveAndGoWithTheirCharacters) {
    story_.Insert(0, "ab");
    Frame& frame = builder_.InlineText(story_, "inline");
    const Table& table = support::InsertTable(story_, 1, {{10}, {10}});
    // References are gathered before the deletion, since table itself cannot be used after it.
    const UIDList inTable{table.GetUIDRef(), table.Cells()[0],
                          builder_.InlineText(table.Cells()[0].Get<Story>(), "").GetUIDRef()};
    story_.Insert(3, "cd");
    // The table's character goes in at 1 and moves the frame from 2 to 3; "cd" then moves it to 5.
    // Deleting "a" and the table below takes it back to 3.
    EXPECT_EQ(story_.PositionOf(frame.GetUIDRef()), 5);

    story_.Delete(0, 2);
    for (const UIDRef& object : inTable) EXPECT_EQ(object.Find(), nullptr);
    EXPECT_EQ(story_.PositionOf(frame.GetUIDRef()), 3);

    frame.Delete();
    EXPECT_EQ(story_.Text(), "bcd");
    EXPECT_TRUE(story_.Anchors().empty());
}

TEST_F(Stories, AThreadedStoryGoesWithItsLastFrame) {
    Frame& second = builder_.Shape({0, 0, 9, 9}, {});
    story_.AppendFrame(second);
    // The path text sits on the second frame, so it outlives the first and goes along with the
    // story.
    const UIDList contents{story_.GetUIDRef(), builder_.InlineText(story_, "inline").GetUIDRef(),
                           builder_.PathText(second, "path").GetUIDRef()};

    story_.FirstFrame().Delete();
    EXPECT_EQ(&story_.FirstFrame(), &second);
    second.Delete();
    for (const UIDRef& object : contents) EXPECT_EQ(object.Find(), nullptr);
}

}  // namespace
}  // namespace host
