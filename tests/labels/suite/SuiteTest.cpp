/*
 * Exercises the model suite on selected items and selected text: it makes, describes and removes
 * labels, scales text and observes stories. A test builds its frames, hands a selection to
 * Selecting, which yields the suite, and checks the outcome in label records, tags, adornments or
 * composed text. Record and tags are separate traces of a label and can differ after its removal.
 * A label on words moves them into an inline frame and leaves the character U+FFFC in the story;
 * removing the label can put the words back.
 */
#include "host/document/Copying.h"
#include "host/text/ItemGeometry.h"
#include "host/text/Layout.h"
#include "support/Designer.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using Position = CorvaneLabelPosition;

constexpr PMRect kBox{10, 10, 190, 90};

class Suite : public LabelTest {
protected:
    static CorvaneLabelRecord RecordOf(const UIDRef& item) { return Query<ICorvaneLabelData>(item)->GetLabelRecord(); }

    // Keeps the order in which the item holds its tags. ElementsAre compares in order, so the
    // expected lists have to follow it.
    static std::vector<std::string> TagsOf(const UIDRef& item) {
        std::vector<std::string> tags;
        for (const auto& [key, value] : item.Get<PageItem>().Tags()) tags.push_back(key + "=" + value.GetUTF8String());
        return tags;
    }

    static std::string OwnStamp(const UIDRef& item) {
        return "CorvaneLabel_OrgSelfUID=" + std::to_string(ToNumber(item.GetUID()));
    }
    static PMReal ScaleAt(const Story& story, int32_t position) {
        return story.CharacterRuns().At(position).horizontalScale;
    }
    UIDRef Picture(const PMRect& bounds = kBox) { return build_.GraphicFrame(bounds).GetUIDRef(); }

    // The tags hold some of these numbers as truth values: multiline 2 becomes "true" and csvUsage
    // 0 becomes "false".
    const CorvaneUserLabelInfo info_{.name = "Name",
                                     .tag = "name",
                                     .db = "customer",
                                     .position = Position::kLeft,
                                     .color = kBlackSwatch,
                                     .secondColor = kPaperSwatch,
                                     .size = 7,
                                     .multiline = 2,
                                     .csvUsage = 0};
};

TEST_F(Suite, LabelsSelectedFramesButNotGroupsAndTakesTheLabelsAway) {
    const UIDRef picture = Picture();
    const UIDRef text = build_.Text(kBox, "one\rtwo").GetUIDRef();
    const UIDRef group = Group::Of({Picture()}).GetUIDRef();
    // A group alone gives no label. In the mixed selection below it is passed over, and the result
    // is the last frame that was labelled.
    EXPECT_EQ(CreateLabel(Selecting({group}), info_), UIDRef::gNull);
    EXPECT_EQ(CreateLabel(Selecting({picture, text, group}), info_), text);

    EXPECT_EQ(RecordOf(picture), (CorvaneLabelRecord{"Name", 7, true, kBlackSwatch, Position::kLeft, 3, kPaperSwatch}));
    EXPECT_THAT(TagsOf(picture), ElementsAre("CorvaneLabel=true", "CorvaneLabel_CSVUsage=false",
                                             "CorvaneLabel_Db=customer", "CorvaneLabel_Multiline=true",
                                             "CorvaneLabel_Name=Name", OwnStamp(picture), "CorvaneLabel_Tag=name"));
    // Tag and db come back empty although the items' tags hold them, and multiline is -1 for the
    // picture but 1 for the text. Starting csvUsage at 5 proves that the call writes the 0.
    for (const auto& [item, multiline] : {std::pair{picture, -1}, {text, 1}}) {
        CorvaneUserLabelInfo read{.csvUsage = 5};
        EXPECT_TRUE(Selecting({item}).GetSelectedLabelInfo(read));
        EXPECT_THAT(read,
                    FieldsAre("Name", "", "", 0, Position::kLeft, kBlackSwatch, kPaperSwatch, 7, 0, multiline, 0));
    }

    EXPECT_TRUE(Selecting({picture}).RemoveSelectedLabel());
    // Removal resets the record only in part: size and second colour stay, while name, colour,
    // position, visibility and value are cleared.
    EXPECT_EQ(RecordOf(picture), (CorvaneLabelRecord{"", 7, false, kInvalidUID, Position::kMixed, 0, kPaperSwatch}));
    EXPECT_THAT(picture.Get<Frame>().Adornments(), IsEmpty());
    // The tags aren't deleted either. Db and CSVUsage keep their values, and the others turn
    // "false" or empty.
    EXPECT_THAT(TagsOf(picture), ElementsAre("CorvaneLabel=false", "CorvaneLabel_CSVUsage=false",
                                             "CorvaneLabel_Db=customer", "CorvaneLabel_Multiline=false",
                                             "CorvaneLabel_Name=", "CorvaneLabel_OrgSelfUID=", "CorvaneLabel_Tag="));
}

TEST_F(Suite, LabelsGroupsAndMarksTheirMembers) {
    const UIDRef first = Picture();
    const UIDRef second = Picture();
    const UIDRef third = Picture();
    CorvaneGroupLabelInfo address{.name = "Address", .position = Position::kBottom, .size = 8, .visible = true};
    // A single frame isn't enough to make a group label.
    EXPECT_FALSE(Selecting({first}).CreateGroupLabel(address));
    ASSERT_TRUE(Selecting({second, first}).CreateGroupLabel(address));

    const UIDRef inner = first.Get<Frame>().Parent();
    // The frames were selected as second, first, but the group holds them in the order in which
    // they were created.
    EXPECT_THAT(inner.Get<Group>().Children(), ElementsAre(first, second));
    EXPECT_EQ(RecordOf(inner), (CorvaneLabelRecord{"Address", 8, true, kBlackSwatch, Position::kBottom, 0}));
    EXPECT_THAT(TagsOf(first), ElementsAre("CorvaneLabel_ParentLabel=Address"));
    EXPECT_FALSE(Selecting({third, first}).CreateGroupLabel(address)) << "one of them is in a group already";
    // The refusal comes before any marking, so the frame that could have been grouped carries no
    // tag.
    EXPECT_THAT(TagsOf(third), IsEmpty());

    CorvaneGroupLabelInfo card{.name = "Card"};
    const UIDRef outer = Group::Of({inner, third}).GetUIDRef();
    // A single selected item will do if it is a group already; that group takes the label itself.
    ASSERT_TRUE(Selecting({outer}).CreateGroupLabel(card));
    // Marking reaches through the inner group: the frame now names "Card" instead of "Address".
    // The inner group keeps its own label tags and gets no parent tag.
    EXPECT_THAT(TagsOf(first), ElementsAre("CorvaneLabel_ParentLabel=Card"));
    EXPECT_THAT(TagsOf(inner), ElementsAre("CorvaneLabel=true", "CorvaneLabel_GroupLabel=Address"));

    CreateLabel(Selecting({first}), info_);
    // Removing on the outer group clears the label of a frame two levels down, yet the group's own
    // record keeps its name.
    Selecting({outer}).RemoveSelectedLabel();
    EXPECT_EQ(RecordOf(first).name, "");
    EXPECT_EQ(RecordOf(outer).name, "Card");
}

TEST_F(Suite, TurnsWordsIntoATextLabelThatLooksAsTheyDid) {
    Story& story = *build_.Text(kBox, "Dear ").GetStory();
    story.Append("Kim Minseo ", {.fontStyle = "Bold", .pointSize = 16, .kerning = 40, .horizontalScale = 0.8});
    story.Append("and all\rsecond line", {});
    // Composed before the label exists, as the measure for the comparison at the end.
    const Line before = Compose(story).lines.at(0);

    const UIDRef label = CreateLabel(Selecting(story, "Kim Minseo "), info_);
    // Eleven characters give way to one. The literal is split because the "a" of "and" would
    // otherwise be read as a further hex digit of the escape.
    EXPECT_EQ(story.Text(),
              u"Dear \xFFFC"
              u"and all\rsecond line");
    // Labels made from words have the value 4, those on whole frames 3.
    EXPECT_EQ(RecordOf(label).value, 4);
    EXPECT_THAT(TagsOf(label),
                ElementsAre("CorvaneLabel=true", "CorvaneLabel_AutoSized=true", "CorvaneLabel_CSVUsage=false",
                            "CorvaneLabel_Multiline=true", "CorvaneLabel_Name=Name", OwnStamp(label),
                            "CorvaneLabel_Tag=Name", "CorvaneLabel_Type=text"));
    // "Dear " fills positions 0 to 4 and the inline frame's character position 5, so the empty
    // selection at 6 stands right behind the new label.
    EXPECT_THAT(GetSession().GetSelection().SelectedText().value(), FieldsAre(_, 6, 6));

    const GlyphRun inFrame = Compose(*label.Get<Frame>().GetStory()).lines.at(0).runs.at(0);
    // A run is placed relative to its own frame, so the placement is carried on to the spread
    // before it is compared with the old one.
    const PMMatrix words = inFrame.placement.Then(ItemToSpread(label.Get<Frame>()));
    EXPECT_NEAR(words.e, before.runs.at(1).placement.e, 1e-3);
    EXPECT_NEAR(words.f, before.baseline, 1e-3);
    // The text after the label starts where it did, so the inline frame takes up just the width of
    // the words it replaced.
    EXPECT_NEAR(Compose(story).lines.at(0).runs.back().placement.e, before.runs.back().placement.e, 1e-3);
}

TEST_F(Suite, MakesNoTextLabelThatWouldLoseOrJoinText) {
    Story& story = *build_.Text({10, 10, 100, 90}, "first\rthese words run over two lines").GetStory();
    build_.InlineText(story, "inline");
    // In turn: nothing, a lone return, words from two paragraphs, words that the narrow frame
    // breaks over two lines, and a letter together with an inline frame.
    for (const WideString& words : {WideString(), WideString("\r"), WideString("first\rthese"),
                                    WideString("words run over two"), WideString(u"s\xFFFC")}) {
        EXPECT_EQ(CreateLabel(Selecting(story, words), info_), UIDRef::gNull) << words;
    }
    EXPECT_EQ(story.Text(), u"first\rthese words run over two lines\xFFFC");

    // A return at the end of the selection is no obstacle. It stays in the story behind the label,
    // so the paragraphs aren't joined.
    EXPECT_NE(CreateLabel(Selecting(story, "first\r"), info_), UIDRef::gNull);
    EXPECT_EQ(story.Text().Substring(0, 7), u"\xFFFC\rthese");
}

TEST_F(Suite, DissolvesATextLabelIntoItsOwnWordsUnlessThatWouldLoseAnObject) {
    Story& story = *build_.Text(kBox, "Dear Kim Minseo,").GetStory();
    const UIDRef outer = CreateLabel(Selecting(story, "Kim Minseo"), info_);
    const UIDRef inner = CreateLabel(Selecting(*outer.Get<Frame>().GetStory(), "Minseo"), info_);
    // This text sits on the label's outline and isn't part of the labelled words, so it must not
    // turn up in the story later.
    build_.PathText(outer.Get<Frame>(), "on the outline");

    // Dissolving the outer label alone would lose the inner one, which sits in its text, so the
    // inner one must still be there.
    Selecting({outer}).RemoveSelectedLabel();
    ASSERT_TRUE(inner.Find());

    // With both selected, "Minseo" can return to the outer label's text and that text to the
    // story, which then reads as at the start.
    Selecting({inner, outer}).RemoveSelectedLabel();
    EXPECT_EQ(story.Text(), "Dear Kim Minseo,");
}

TEST_F(Suite, DescribesSelectedItems) {
    const UIDRef picture = Picture();
    const UIDRef text = build_.Text(kBox, "Price 12.00 today").GetUIDRef();
    CreateLabel(Selecting(*text.Get<Frame>().GetStory(), "12.00"), {.name = "Price"});
    CreateLabel(Selecting({text}), {.name = "Offer"});
    const UIDRef group = Group::Of({Picture()}).GetUIDRef();

    // With nothing selected, item and kind keep their starting values. Several items give kind -1
    // and no single item, while names and counts are still gathered over all of them. A label on
    // words is listed with its text, as in "Price : 12.00".
    const struct {
        UIDList selected;
        UIDRef item;
        int32_t kind;
        const char* name;
        K2Vector<WideString> names;
        int32_t textLabels, paragraphRuns, characterRuns;
    } cases[] = {
        {{}, UIDRef::gNull, 9, ">", {}, 0, 0, 0},
        {{picture}, picture, 0, ">", {}, 0, 0, 0},
        {{group}, group, 1, ">", {}, 0, 0, 0},
        {{text}, text, 0, ">Offer", {"Offer", "Price : 12.00"}, 1, 1, 1},
        {{picture, text}, UIDRef::gNull, -1, ">", {"Offer", "Price : 12.00"}, 1, 0, 1},
    };
    for (const auto& row : cases) {
        // Gives the index of the row, which works only while row is a reference into the array and
        // not a copy.
        SCOPED_TRACE(&row - cases);
        ICorvaneModelSuite& suite = Selecting(row.selected);
        UIDRef item;
        int32_t kind = 9;
        // Not empty at the start, because a name that is found gets appended: "Offer" makes it
        // ">Offer", and without a name it stays ">".
        PMString name = ">";
        K2Vector<WideString> names;
        EXPECT_EQ(suite.HasSelection(), !row.selected.empty());
        EXPECT_EQ(suite.CountSelectedItems(), Count(row.selected));
        EXPECT_EQ(suite.GetSelectedItemAndKind(item, kind), !row.selected.empty());
        EXPECT_EQ(suite.GetSelectedLabelName(name, name), PMString(row.name) != ">");
        suite.GetSelectionLabelNames(names);
        EXPECT_THAT(std::tuple(item, kind, name, names), FieldsAre(row.item, row.kind, row.name, row.names));
        EXPECT_THAT(std::tuple(suite.CountSelectionTextLabels(), suite.CountSelectionParagraphRuns(),
                               suite.CountSelectionCharacterRuns()),
                    FieldsAre(row.textLabels, row.paragraphRuns, row.characterRuns));
    }
}

TEST_F(Suite, DescribesSelectedText) {
    Frame& frame = build_.Text(kBox, "Dear Kim,\rsee ");
    Story& story = *frame.GetStory();
    story.Append("you", {.pointSize = 9});
    Story& inLabel = *CreateLabel(Selecting(story, "Kim"), info_).Get<Frame>().GetStory();

    const auto describe = [](const ICorvaneModelSuite& suite) {
        return std::tuple(suite.TestSelectionFrame(), suite.IsSelectionInLabelledFrame(),
                          suite.CountSelectionTextLabels(), suite.CountSelectionCharacterRuns());
    };
    // The label has turned the story into "Dear ", U+FFFC, "," and a second paragraph "see you",
    // whose last word has a size of its own. That makes two character runs for "see you" and one
    // for the other selections. An empty selection still counts one run but fails the frame test,
    // as does text inside the label.
    EXPECT_THAT(describe(Selecting(story, "Dear ")), FieldsAre(true, 0, 0, 1));
    EXPECT_THAT(describe(Selecting(story, u"\xFFFC")), FieldsAre(true, 0, 1, 1));
    EXPECT_THAT(describe(Selecting(story, ",")), FieldsAre(true, 0, 0, 1));
    EXPECT_THAT(describe(Selecting(story, "see you")), FieldsAre(true, 0, 0, 2));
    EXPECT_THAT(describe(Selecting(story, "")), FieldsAre(false, 0, 0, 1));
    EXPECT_THAT(describe(Selecting(inLabel, "Kim")), FieldsAre(false, 1, 0, 1));
}

TEST_F(Suite, KnowsThePasteboardFromPagesOrdinaryOrMaster) {
    const UIDRef onPage = Picture();
    const UIDRef inGroup = Picture();
    Group::Of({inGroup});
    const UIDRef inText = build_.InlineText(*build_.Text(kBox, "").GetStory(), "x").GetUIDRef();
    // Copying the spreads as masters gives a frame on a master page without having to build one
    // there.
    const UIDRef onMaster = CopyAsMasters(document_, document_.Spreads())->at(0).Get<Spread>().Items().at(0);
    for (const UIDRef& item : {onPage, inGroup, inText, onMaster}) EXPECT_FALSE(Selecting({item}).IsSelectionOffPage());
    // One frame beside the page is enough, even if another selected one lies on it.
    EXPECT_TRUE(Selecting({Picture({-90, 0, -10, 50}), onPage}).IsSelectionOffPage());
}

TEST_F(Suite, ScalesSelectedFramesOrJustTheSelectedWords) {
    const UIDRef tight = build_.Text({0, 0, 60, 15}, "narrow these words").GetUIDRef();
    const UIDRef roomy = build_.Text({0, 0, 180, 15}, "widen these words").GetUIDRef();
    Story& tightText = *tight.Get<Frame>().GetStory();
    Story& roomyText = *roomy.Get<Frame>().GetStory();

    // Mode 2 reports success but leaves the scale at 1, even for the frame that is too narrow.
    EXPECT_TRUE(Selecting({Picture(), tight, roomy}).AutoScaleSelection(2));
    EXPECT_EQ(ScaleAt(tightText, 0), 1);
    Selecting({Picture(), tight, roomy}).AutoScaleSelection(ICorvaneModelSuite::kShrinkOnly);
    EXPECT_FALSE(Compose(tightText).overset);
    // The text that has room to spare isn't widened in this mode.
    EXPECT_EQ(ScaleAt(roomyText, 0), 1);

    Selecting(roomyText, "these").AutoScaleSelection(ICorvaneModelSuite::kShrinkOrGrow);
    // Position 0 lies in "widen" and position 6 is the "t" of "these", so only the selected word
    // may grow, and no further than the frame can hold.
    EXPECT_EQ(ScaleAt(roomyText, 0), 1);
    EXPECT_GT(ScaleAt(roomyText, 6), 2);
    EXPECT_FALSE(Compose(roomyText).overset);
}

TEST_F(Suite, ObservesAStoryOnlyWhileItIsEdited) {
    Story& story = *build_.Text(kBox, "words").GetStory();
    const auto observer = Query<IObserver>(&story);
    Selecting(story, "words");
    // Attaches while the words are selected; selecting nothing is what detaches the observer
    // again, without a call to it.
    observer->AutoAttach();
    EXPECT_TRUE(story.Subject().IsAttached(*observer));
    Selecting({});
    EXPECT_FALSE(story.Subject().IsAttached(*observer));
}

TEST_F(Suite, GivesTheDefaultAnswersWithoutADocument) {
    GetSession().GetDocuments().CloseAll();
    // With a document open, an empty selection answers false here; without one the answer is true,
    // though the count is still 0.
    EXPECT_TRUE(Selecting({}).HasSelection());
    EXPECT_EQ(Selecting({}).CountSelectedItems(), 0);
}

}  // namespace
}  // namespace corvane
