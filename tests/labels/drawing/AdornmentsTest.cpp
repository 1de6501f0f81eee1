#include "api/ICorvaneModelFacade.h"
#include "host/render/Adornments.h"
#include "host/render/Snapshot.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::HasSubstr;

using Position = CorvaneLabelPosition;

const Pixel kPaper{255, 255, 255};
const Pixel kPaleYellow{255, 255, 128};

class Adornments : public LabelTest {
protected:
    /// Blanks at both ends, so that the box shows between its edge and the name.
    void Show(PageItem& item, Position position, UID secondColor = kInvalidUID) {
        facade_->SetLabelDataOfItem(item.GetUIDRef(), {"  Name  ", 8, true, kBlackSwatch, position, 3, secondColor});
    }

    PageImage OnScreen() const {
        return {Snapshot::Draw(document_.GetPage(0).GetSpread(), {.pixelsPerInch = 288, .mode = DrawMode::kScreen})
                    ->Pixels(),
                288};
    }

    InterfacePtr<ICorvaneModelFacade> facade_ = UtilsBoss::QueryUtils<ICorvaneModelFacade>();
    Frame& frame_ = build_.GraphicFrame({50, 25, 150, 75});
};

TEST_F(Adornments, SitAgainstTheSideThatTheLabelNames) {
    const std::pair<Position, PMPoint> starts[] = {
        {Position::kTop, {52, 22}},
        {Position::kBottom, {52, 78}},
        {Position::kLeft, {47, 27}},
        {Position::kRight, {153, 73}},
    };
    for (const Position position :
         {Position::kTop, Position::kBottom, Position::kLeft, Position::kRight, Position::kMixed}) {
        Show(frame_, position);
        const PageImage page = OnScreen();
        for (const auto& [side, start] : starts) {
            EXPECT_THAT(page.At(start), IsColor(side == position ? kPaleYellow : kPaper, 2))
                << static_cast<int>(position);
        }
    }
}

TEST_F(Adornments, TakeTheirFillFromTheLabelOrItsKind) {
    const PMPoint inBox{52, 22};
    Show(frame_, Position::kTop, build_.Process("Blue", Color::RGB(0, 0, 1)).swatch);
    EXPECT_THAT(OnScreen().At(inBox), IsColor(Pixel{0, 0, 255}, 2));
    Show(frame_, Position::kTop, build_.Process("Night", Color::RGB(0, 0, 0)).swatch);
    EXPECT_THAT(OnScreen().At(inBox), IsColor(kPaleYellow, 2));
    frame_.SetTag("CorvaneCalendarLabel", "true");
    EXPECT_THAT(OnScreen().At(inBox), IsColor(Pixel{255, 243, 249}, 4));
    Show(Group::Of({frame_.GetUIDRef()}), Position::kTop);
    EXPECT_THAT(OnScreen().At(inBox), IsColor(Pixel{0, 255, 0}, 2));
}

TEST_F(Adornments, PrintOnlyWhenThePreferenceSaysSoEvenFromBesideThePage) {
    Show(build_.GraphicFrame({10, -50, 60, -1}), Position::kBottom);
    EXPECT_EQ(ExportedPdf().Text(), "");
    ASSERT_EQ(facade_->SetLabelPrintFlag(&GetSession().GetWorkspace(), true), kSuccess);
    EXPECT_THAT(ExportedPdf().Text(), HasSubstr("Name"));
}

TEST_F(Adornments, HighlightTheRunsThatHaveTheLabelAttribute) {
    Story& story = *build_.Text({10, 10, 190, 40}, "plain").GetStory();
    story.Append("   marked", {.attributes = {kCorvaneLabelTextAttrBoss}});
    const PMRect plain = ExportedPdf().WordBox("plain");
    const PageImage page = OnScreen();
    EXPECT_THAT(page.At({plain.right + 3, 12}), IsColor(kPaleYellow, 2));
    EXPECT_THAT(page.At({plain.left + 3, 10.5}), IsColor(kPaper, 2));

    const auto report = CreateObject<IAttrReport>(kCorvaneLabelTextAttrBoss);
    PMString description = "Regular";
    report->AppendDescription(description);
    Query<IBoolData>(report.get())->Set(true);
    report->AppendDescription(description);
    EXPECT_EQ(description, "Regular - label + label");
}

}  // namespace
}  // namespace corvane
