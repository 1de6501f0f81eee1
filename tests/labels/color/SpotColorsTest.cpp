#include "host/document/Table.h"
#include "labels/color/SpotColors.h"
#include "labels/color/Swatches.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class SpotColors : public LabelTest {
protected:
    SpotColors() {
        outlined_.EditStyle().stroke = {gold_.swatch, 40};
        Group::Of({outlined_.GetUIDRef()});

        text_.Append("cd", {.color = silver_});
        text_.Append("ef", {});
        cell_ = &InsertTable(text_, text_.Length(), {{50}, {20}}).Cells()[0].Get<Story>();
        cell_->Append("g", {.color = gold_});
        text_.FirstFrame().EditStyle().fill = gold_;
        empty_.EditStyle().fill = gold_;
    }

    const Paint gold_ = build_.Spot("Gold", Color::CMYK(0, 0.2, 0.9, 0.1));
    const Paint silver_ = build_.Spot("Silver", Color::CMYK(0, 0, 0, 0.3));
    Frame& outlined_ = build_.Shape({0, 0, 20, 20}, silver_);
    Story& text_ = *build_.Text({30, 0, 190, 90}, "ab").GetStory();
    Frame& empty_ = build_.Text({0, 30, 20, 50}, "");
    Story* cell_;
};

TEST_F(SpotColors, AreListedOnceForEachUse) {
    EXPECT_THAT(CollectDocumentSpotColors(document_), ElementsAre("Gold", "Silver", "Silver", "Silver", "Gold"));
}

TEST_F(SpotColors, GiveWayToTheWantedColorAndKeepTheirTint) {
    ASSERT_EQ(SpotToWantColor(document_, "12.7, 100,0,0"), kSuccess);

    const Swatch* wanted = document_.FindSwatch("[SpotToWantColor] C=12 M=100 Y=0 K=0]");
    ASSERT_TRUE(wanted);
    EXPECT_EQ(wanted->GetColor(), Color::CMYK(12.7 / 100, 1, 0, 0));
    EXPECT_THAT(CollectDocumentSpotColors(document_), IsEmpty());
    EXPECT_EQ(outlined_.Style().stroke, (Paint{wanted->GetUID(), 40}));
    EXPECT_EQ(text_.CharacterRuns().At(1).color.swatch, kBlackSwatch);
    EXPECT_EQ(text_.CharacterRuns().At(2).color.swatch, wanted->GetUID());
    EXPECT_EQ(empty_.Style().fill.swatch, wanted->GetUID());
    EXPECT_EQ(text_.FirstFrame().Style().fill, gold_) << "a frame with text keeps its own paint";
}

TEST_F(SpotColors, StayForAColorTextThatIsNotFourNumbers) {
    const std::string before = Bytes();
    for (const char* text : {"", "100,0,0", "1,2,3,4,5", "1,2,3,4,", "1,,3,4", "c,m,y,k", "nan,0,0,0"}) {
        EXPECT_EQ(SpotToWantColor(document_, text), kFailure) << text;
    }
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SpotColors, KeepTheirValuesWhenTheirNameIsAddedAgain) {
    EXPECT_EQ(AddSwatch(document_, "Gold", 100, 0, 0, 0), gold_.swatch);
    EXPECT_EQ(CorvaneColorSwatchCommand::CreateColorSwatch(document_, "Gold", ColorType::kProcess, {}), kFailure);
    EXPECT_EQ(document_.FindSwatch("Gold")->Type(), ColorType::kSpot);
}

}  // namespace
}  // namespace corvane
