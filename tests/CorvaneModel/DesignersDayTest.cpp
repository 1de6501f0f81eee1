/*
 * Follows one document through a designer's whole round: frames become labels, the saved file
 * serves as template for a WebSave job of two records, and the labels are removed again. The job
 * gets the bytes of the saved file, while the document built here stays open and unfilled. That is
 * why its text and character runs can be compared at the end with those taken before labelling.
 * The steps build on each other, so the test cannot be split without repeating the set-up.
 */
#include "api/ICorvaneModelSuite.h"
#include "host/document/Table.h"
#include "support/Designer.h"
#include "support/LabelTest.h"
#include "support/Shop.h"

namespace corvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

using DesignersDay = PlugInTest;

// Gives an item such as {"TextFrame_Self": 250, "Value": "Maru"}, where the number is the label's
// UID. The value is put in unescaped, so it must hold no quotation mark or backslash.
std::string JobItem(const char* idKey, const UIDRef& label, const std::string& value) {
    return R"({")" + std::string(idKey) + R"(": )" + std::to_string(ToNumber(label.GetUID())) + R"(, "Value": ")" +
           value + R"("})";
}

TEST_F(DesignersDay, GoesFromFramesToATemplateThroughAJobAndBack) {
    Configure();
    IDocument& document = NewFrontDocument({.size = {300, 200}});
    DocumentBuilder build(document);
    const CharacterStyle body{.pointSize = 10, .leading = 14};
    // The emphasis differs from the body in style, size, kerning and colour, so that a label which
    // loses any of them shows in the runs compared below.
    const CharacterStyle emphasis{.fontStyle = "Bold",
                                  .pointSize = 11,
                                  .leading = 14,
                                  .kerning = 20,
                                  .color = build.Spot("Gold", Color::CMYK(0, 0.2, 0.9, 0.1))};

    const UIDRef heading = build.Text({10, 10, 200, 30}, "Your company").GetUIDRef();
    const UIDRef code = build.GraphicFrame({220, 10, 290, 80}).GetUIDRef();
    Story& letter = *build.Text({10, 40, 200, 90}, "Dear ", body).GetStory();
    letter.Append("Customer", emphasis);
    letter.Append(", welcome.", body);
    Story& prices = *build.Text({10, 100, 290, 190}, "").GetStory();
    Story& cell = InsertTable(prices, 0, {{120, 120}, {20}}).Cells()[1].Get<Story>();
    cell.Append("Total 0 won", body);
    // Taken before any label exists, for labelling and its removal must together leave the runs as
    // they were.
    const auto letterRuns = letter.CharacterRuns();
    const auto cellRuns = cell.CharacterRuns();

    // The template
    ASSERT_EQ(CreateLabel(Selecting({heading}), {.name = "Company"}), heading);
    ASSERT_EQ(CreateLabel(Selecting({code}), {.name = "Link", .tag = "url"}), code);
    // Makes the frame show its value as a QR code, which is read back from the PDF below.
    code.Get<Frame>().SetTag("CorvaneLabel_Type", "qrcode");
    CorvaneGroupLabelInfo letterhead{.name = "Letterhead"};
    ASSERT_TRUE(Selecting({heading, code}).CreateGroupLabel(letterhead));
    const UIDRef name = CreateLabel(Selecting(letter, "Customer"), {.name = "Name"});
    const UIDRef total = CreateLabel(Selecting(cell, "0"), {.name = "Total"});
    // Saved only now, so that the template in the job carries the labels, under the same UIDs that
    // the records name.
    ASSERT_THAT(GetSession().GetDocuments().SaveAs(document, home_ / "letter.indd"), Succeeds());

    // A job of two records
    const auto record = [&](const std::string& company, const std::string& customer, const std::string& sum) {
        return R"({"Document": "letter.indd", "Pages": [{"Items": [)" + JobItem("TextFrame_Self", heading, company) +
               "," + JobItem("Rectangle_Self", code, "https://shop.example/" + sum) + "," +
               JobItem("TextFrame_Self", name, customer) + "," + JobItem("TextFrame_Self", total, sum) + "]}]}";
    };
    const Shop shop(home_.Folder());
    shop.Drop(Shop::kWebSave, "letters",
              {{"letter.indd", ReadFile(home_ / "letter.indd")},
               {"job.txt", "[" + record("Hanbit", "김민서", "12000") + "," + record("Maru", "Lee", "500") + "]"}});
    // Runs the dropped job to its end, so its outputs can be checked straight afterwards.
    GetSession().GetIdleLoop().RunAll();

    EXPECT_THAT(shop.Errors(), IsEmpty());
    const Pdf pdf(shop / "Order/letters.pdf");
    EXPECT_EQ(pdf.Text(0), "Hanbit\nDear 김민서, welcome.\nTotal 12000 won");
    // Page index 1 is the second record's own copy of the template page. Text left over from the
    // first record would show here.
    EXPECT_EQ(pdf.Text(1), "Maru\nDear Lee, welcome.\nTotal 500 won");
    EXPECT_THAT(pdf.QRCodes(1), ElementsAre("https://shop.example/500"));
    // "Customer" was set in the spot colour Gold, so the name that replaces it must leave ink on
    // that plate.
    EXPECT_GT(pdf.Plates(1).at("Gold").Coverage(pdf.WordBox("Lee", 1)), 5) << "the name keeps the label's look";

    // And back
    ASSERT_TRUE(Selecting({heading.Get<Frame>().Parent(), name, total}).RemoveSelectedLabel());
    // The label's own text comes back, not a customer's name, because the job never touched this
    // document.
    EXPECT_EQ(letter.Text(), "Dear Customer, welcome.");
    EXPECT_EQ(letter.CharacterRuns(), letterRuns);
    EXPECT_EQ(cell.Text(), "Total 0 won");
    EXPECT_EQ(cell.CharacterRuns(), cellRuns);
    K2Vector<WideString> names;
    // The code frame was not selected for the removal itself. Its label has to go with the group,
    // which was selected as the heading's parent.
    Selecting({heading, code, letter.FirstFrame().GetUIDRef()}).GetSelectionLabelNames(names);
    EXPECT_THAT(names, IsEmpty());
}

}  // namespace
}  // namespace corvane
