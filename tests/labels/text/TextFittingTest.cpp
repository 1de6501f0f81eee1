/*
 * Fits text to its frame by changing the horizontal scale, then checks the scale that was found
 * and whether the composed story is still overset. Most cases use one unbreakable word in a frame
 * whose width is a known share of the word's own, so the ideal scale is that share. The rest cover
 * text that no scale can help, odd bounds, frames that size themselves and text of several lines.
 */
#include "host/text/Layout.h"
#include "labels/text/LabelText.h"
#include "labels/text/TextAttributes.h"
#include "labels/text/TextFitting.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::AllOf;
using testing::Ge;
using testing::Le;

class TextFitting : public LabelTest {
protected:
    /// One line in a frame that is that share of the line's own width.
    Story& LineInFrameOf(PMReal share) {
        const WideString text = "Wolfeschlegelsteinhausen";
        // Shape gives the width at size 1, so times 12 is the width at 12 points. A share of 0.5
        // then needs a scale of 0.5.
        const PMReal width = FindFont(document_, kDefaultFontFamily, "Regular")->Shape(text.Units()).width * 12;
        return *build_.Text({0, 0, width * share, 15}, text).GetStory();
    }

    static PMReal ScaleOf(const Story& story, int32_t position = 0) {
        return story.CharacterRuns().At(position).horizontalScale;
    }
};

TEST_F(TextFitting, FindsTheLargestScaleWithinHalfAPercent) {
    for (const PMReal share : {0.0205, 0.3005, 0.6135, 0.9995, 1.0005, 1.7505, 8.5005}) {
        Story& story = LineInFrameOf(share);
        FitTextToFrameBothWays(TextRange::Whole(story));
        // The scale may fall short of the share by up to 0.006 but not exceed it: for 0.6135
        // anything from 0.6075 to 0.6135 will do. Shares above 1 show that text is widened as
        // well.
        EXPECT_THAT(ScaleOf(story), AllOf(Ge(share - 0.006), Le(share)));
        EXPECT_FALSE(Compose(story).overset) << share;
    }
}

TEST_F(TextFitting, TakesFewTriesAndNoneForTextThatFits) {
    struct TryCounter : CPMUnknown<IObserver> {
        using CPMUnknown::CPMUnknown;
        // A change to the story's scale notifies its observers, so the updates count the tries.
        void Update(Change, ISubject&) override { ++tries; }
        void AutoAttach() override {}
        void AutoDetach() override {}
        int32_t tries = 0;
    };
    for (const auto& [share, scale, tries] : {std::tuple{0.6135, 0.612, 8}, {2.0, 1.0, 0}}) {
        Story& story = LineInFrameOf(share);
        TryCounter counter(story);
        // Attached only now, so that building the story isn't counted, and detached before the
        // local counter goes out of scope.
        story.Subject().AttachObserver(counter);
        ShrinkTextToFrame(TextRange::Whole(story));
        story.Subject().DetachObserver(counter);
        EXPECT_EQ(ScaleOf(story), scale);
        EXPECT_EQ(counter.tries, tries);
    }
}

TEST_F(TextFitting, LeavesEachRunItsScaleWhenNoneFits) {
    // Three paragraphs need three lines, and a height of 15 holds one, however narrow the letters
    // get.
    Story& story = *build_.Text({0, 0, 100, 15}, "one\rtwo\rthree").GetStory();
    ApplyHorizontalScale({story, 4, 7}, 0.8);
    ShrinkTextToFrame(TextRange::Whole(story));
    EXPECT_EQ(ScaleOf(story, 0), 1);
    // The failed tries have to give back the 0.8 of "two" and the 1 of its neighbours, not one
    // scale for all.
    EXPECT_EQ(ScaleOf(story, 4), 0.8);
    EXPECT_TRUE(Compose(story).overset);
}

TEST_F(TextFitting, EndsWhateverItIsAsked) {
    // Bounds that hold no scale leave the text as it was, overset, and never make it too narrow to read.
    const struct {
        FitBounds bounds;
        PMReal lowest;
        PMReal highest;
    } cases[] = {
        {{0.9, 0.1, 0}, 1, 1}, {{0.5, 0.5, 0}, 1, 1},         {{NAN, NAN, NAN}, 1, 1},        {{0.1, NAN, 0.01}, 1, 1},
        {{0, 0, 0}, 1, 1},     {{-5, 1e300, -1}, 0.294, 0.3}, {{0.01, 0.2, 0.01}, 0.19, 0.2}, {{0.5, 1, 0.01}, 1, 1},
    };
    // The word needs about 0.3. Bounds of 0.5 to 1 can't reach that, so the scale stays 1, while
    // 0.01 to 0.2 ends close under 0.2. From -5 to 1e300 the search still has to end, and near
    // 0.3, although its limit is negative.
    for (const auto& [bounds, lowest, highest] : cases) {
        Story& story = LineInFrameOf(0.3);
        FitTextToFrameBothWays(TextRange::Whole(story), bounds);
        EXPECT_THAT(ScaleOf(story), AllOf(Ge(lowest), Le(highest)))
            << bounds.minValue << " to " << bounds.maxValue.value_or(-1) << " until " << bounds.limit;
    }

    Frame& selfSizing = build_.Text({0, 0, 10, 15}, "always fits");
    // The frame widens with its text, so there is nothing to shrink even at a width of 10.
    selfSizing.EditTextOptions().autoSize = AutoSize::kWidth;
    for (Story* story : {selfSizing.GetStory(), build_.Text({0, 0, 10, 15}, "").GetStory()}) {
        FitTextToFrameBothWays(TextRange::Whole(*story));
        EXPECT_EQ(ScaleOf(*story), 1);
    }
}

TEST_F(TextFitting, CanSpareTextOfSeveralLines) {
    Frame& frame = build_.Text({0, 0, 60, 30}, "more words than two short lines can hold");
    FitOversetFrameText(frame.GetUIDRef(), FitWhich::kSingleLineOnly);
    // Still overset here, which also makes sure that the next call has something to do.
    EXPECT_TRUE(Compose(*frame.GetStory()).overset);
    FitOversetFrameText(frame.GetUIDRef());
    EXPECT_FALSE(Compose(*frame.GetStory()).overset);
    EXPECT_EQ(CountComposedLines(TextRange::Whole(*frame.GetStory())), 2);
}

}  // namespace
}  // namespace corvane
