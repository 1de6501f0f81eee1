/*
 * Runs the automatic labelling over a document with a grouped, a blank, an already labelled and a
 * table-holding text frame. Only the grouped one gets a new label, recorded both in its label
 * record and in its tags.
 */
#include "host/document/Table.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/suite/Labelling.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;

using AutomaticLabels = LabelTest;

TEST_F(AutomaticLabels, AreNamedAfterTheTextOfFramesThatHaveNone) {
    const PMRect box{10, 10, 190, 90};
    const UIDRef grouped = build_.Text(box, " Kim\u2003Minseo\rArt Director\n").GetUIDRef();
    Group::Of({grouped});
    const UIDRef blank = build_.Text(box, " \r").GetUIDRef();
    const UIDRef labelled = Label(build_.Text(box, "text"), "Mine");
    Frame& withTable = build_.Text(box, "text");
    InsertTable(*withTable.GetStory(), 0, {{40}, {20}});

    CreateLabelsForTextFrames(document_);
    // The em space, the returns and the outer blanks are dropped from the name, while the plain
    // space in "Art Director" stays.
    EXPECT_EQ(Query<ICorvaneLabelData>(grouped)->GetLabelRecord(),
              (CorvaneLabelRecord{"Label-KimMinseoArt Director", 6, true, kBlackSwatch, CorvaneLabelPosition::kTop, 3,
                                  kPaperSwatch}));
    EXPECT_EQ(GetLabelTag(grouped), "Label-KimMinseoArt Director");
    EXPECT_EQ(GetLabelOrgSelfUID(grouped).GetAsNumber(), ToNumber(grouped.GetUID()));
    EXPECT_EQ(GetLabelRecordName(labelled), "Mine");
    EXPECT_FALSE(IsLabelled(blank));
    // The table rules the frame out although it holds the same "text" as the labelled one.
    EXPECT_FALSE(IsLabelled(withTable.GetUIDRef()));
}

}  // namespace
}  // namespace corvane
