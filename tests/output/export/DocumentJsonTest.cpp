/*
 * Checks the JSON that describes a document's pages and labelled items, both as a file and as the
 * string from BuildPagesJson. A test builds a document with build_, adds labels, tags and
 * metadata, then writes it and compares the result as exact bytes or as parsed JSON. Exact bytes
 * pin down member order, tabs and line ends, while parsing shows that escaping works and lets
 * single members be compared. Both routes must agree on the part they share, the pages.
 */
#include <nlohmann/json.hpp>

#include "foundation/Helpers.h"
#include "foundation/documents/Documents.h"
#include "foundation/documents/Stories.h"
#include "labels/data/LabelTags.h"
#include "labels/items/LabelledItems.h"
#include "labels/metadata/DocDataSource.h"
#include "labels/text/LabelText.h"
#include "output/export/DocumentJson.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;

class DocumentJson : public LabelTest {
protected:
    // A failed write is only recorded by EXPECT_EQ, so the read still follows. A second call
    // writes to the same a.txt, so compare or keep the returned string, not the file.
    std::string Written(JsonLayout layout) {
        EXPECT_EQ(WriteDocumentJsonFile(document_, home_ / "a.txt", layout), kSuccess);
        return ReadFile(home_ / "a.txt");
    }
};

// Geometry is left, top, width and height in millimetres: the photo's points {72, 36, 144, 72}
// become 25.4, 12.7, 25.4, 12.7. The photo is built first yet listed second, because it lies lower
// on the page. The calendar label "Day" is left out, an item without a tag of its own shows its
// label as tag, and the lead is 1.2 times the size, 9.5 to 11.4. Seven post-press values split
// into objects of six and one.
TEST_F(DocumentJson, HasExactlyTheLayoutThatTheServiceReads) {
    const UIDRef photo = Label(build_.GraphicFrame({72, 36, 144, 72}), "Photo");
    const Paint red = build_.Process("Red", Color::RGB(1, 0, 0));
    const UIDRef name = Label(build_.Text({0, 0, 72, 72}, "홍\r길동", {.pointSize = 9.5, .color = red}), "Name");
    SetLabelTag(name, "name_ko");
    SetItemLabelTag(tag::kCalendarLabel, Label(build_.Text({0, 80, 72, 99}, "1"), "Day"), "true");
    InsertPages(document_, 1, 1);
    SetDocDataSource(document_, {}, {{"Form", "card"}});
    SetMetaDataMap<ICorvaneMetaDataSourceData>(document_, {{"kDoc_Paper Width", "90"}, {"Other", "1"}});
    MetaDataMap postPress;
    for (int32_t i = 1; i <= 7; ++i) postPress["0_kPostPress_" + Decimal(i)] = "x";
    SetMetaDataMap<ICorvaneMetaDataPostPressSourceData>(document_, postPress);

    // Each leading dot is a tab.
    PMString expected = Format(R"json({
."Document":"Untitled-1",
."Form":"card",
."Pages":
.[
..{
..."Page_Self":%d,
..."Geometry":"0.000,0.000,70.555,35.277",
..."Items":
...[
....{
....."TextFrame_Self":%d,
....."Type":"text",
....."Geometry":"0.000,0.000,25.400,25.400",
....."tag":"name_ko",
....."Label":"Name",
....."Value":"홍<br>길동",
....."Font":"NanumGothic",
....."Font_Style":"Regular",
....."Font_Color":"rgb(255,0,0)",
....."Multiline":"no",
....."CSVUsage":"yes",
....."Font_Size":"9.500pt",
....."Lead":"11.400pt",
....."Kerning":"0",
....."Text_HAlign":"left"
....},
....{
....."Rectangle_Self":%d,
....."Type":"image",
....."Geometry":"25.400,12.700,25.400,12.700",
....."tag":"Photo",
....."Label":"Photo",
....."Value":""
....}
...]
..},
..{
..."Page_Self":%d,
..."Geometry":"0.000,0.000,70.555,35.277",
..."Items":
...[
...]
..}
.],
."ProductMetaData":
.[
..{
..."Other":"1",
..."PaperWidth":"90"
..}
.],
."PostPressMetaData":
.[
..{
..."1":"x",
..."2":"x",
..."3":"x",
..."4":"x",
..."5":"x",
..."6":"x"
..},
..{
..."7":"x"
..}
.]
}
)json",
                               UIDToNumber(document_.Pages()[0].GetUID()), UIDToNumber(name.GetUID()),
                               UIDToNumber(photo.GetUID()), UIDToNumber(document_.Pages()[1].GetUID()));
    // Only a dot that starts a line, or follows a tab made here, is replaced, so "0.000" keeps its
    // dots. Three dots need repeated passes, since a new tab exposes the next dot.
    expected.ReplaceAll("\n.", "\n\t");
    while (expected.ReplaceAll("\t.", "\t\t") > 0) continue;
    // The text already ends in a line break, so the file in lines ends in two of them and the
    // compact one in a single one.
    expected.ReplaceAll("\n", "\r\n");
    EXPECT_EQ(Written(JsonLayout::kLines), expected.GetUTF8String() + "\r\n");

    // Only line breaks go; the tabs stay in the compact layout, which the searches below rely on.
    RemoveLineBreaks(expected);
    EXPECT_EQ(Written(JsonLayout::kCompact), expected.GetUTF8String() + "\r\n");

    // The pages string has no data source members and stops after "Pages", so "Form" is cut out
    // and the closing brace put back.
    expected.ReplaceAll("\t\"Form\":\"card\",", "");
    EXPECT_EQ(BuildPagesJson(document_), expected.Substring(0, expected.IndexOf(",\t\"ProductMetaData")) + "}");
}

TEST_F(DocumentJson, StaysValidWhateverItsTextsHold) {
    // The slash also ends the \x01 escape, which would otherwise take in any hex digits that came
    // next.
    const std::string awkward = "\"a\\b\"\t\x01/한";
    Label(build_.Text({0, 0, 99, 99}, awkward), awkward);
    document_.SetName(awkward);
    SetDocDataSource(document_, {}, {{awkward, "two\r\nlines"}});

    // The parser throws on a raw control character, so a missed escape fails the test here. The
    // line break in the data value must survive although the compact layout has none.
    const auto json = nlohmann::json::parse(Written(JsonLayout::kCompact));
    EXPECT_EQ(json["Document"], awkward);
    EXPECT_EQ(json[awkward], "two\r\nlines");
    EXPECT_EQ(json["Pages"][0]["Items"][0]["Label"], awkward);
    EXPECT_EQ(json["Pages"][0]["Items"][0]["Value"], awkward);
    EXPECT_EQ(json["ProductMetaData"], nlohmann::json::array());
}

TEST_F(DocumentJson, TellsEachCopyOfALabelByItsOwnPartsAndValue) {
    Label(build_.Text({0, 0, 72, 72}, "A", {.pointSize = 9}), "Name");
    Label(build_.GraphicFrame({72, 0, 144, 72}), "Photo");
    ASSERT_EQ(RepeatSpreads(document_, {document_.Pages().front()}, 5), kSuccess);
    // Index 0 must stay the text and 1 the picture even after page 3's text has moved, because the
    // expected identifiers are looked up after the changes.
    const auto labelOn = [&](size_t page, size_t index) {
        LabelledItemMap items;
        CollectLabelledItemsOnPage(document_.Pages().at(page).Get<Page>(), items);
        return items.at(index);
    };
    SetLabelFrameText(labelOn(1, 0), "B");
    GetItemStory(labelOn(2, 0))->Restyle(0, 1, [](CharacterStyle& style) { style.pointSize = 12; });
    labelOn(3, 0).Get<Frame>().SetTransform(PMMatrix::Translation(0, 36));
    SetLabelTag(labelOn(4, 0), "other");
    SetItemLabelFlag(tag::kCSVUsage, labelOn(4, 0), false);
    labelOn(5, 1).Get<Frame>().SetTransform(PMMatrix::Translation(0, 36));

    // Each page, with the members in which it differs from the template's page.
    const std::vector<nlohmann::json> differences = {
        nlohmann::json::object(),
        {{"Value", "B"}},
        {{"Font_Size", "12.000pt"}, {"Lead", "14.400pt"}},
        {{"Geometry", "0.000,12.700,25.400,25.400"}},
        {{"tag", "other"}, {"CSVUsage", "no"}},
        nlohmann::json::object(),
    };
    const nlohmann::json movedPicture = {{"Geometry", "25.400,12.700,25.400,25.400"}};
    // The auto makes a copy; a reference would dangle once the temporary parsed document is gone.
    const auto pages = nlohmann::json::parse(Written(JsonLayout::kCompact))["Pages"];
    ASSERT_EQ(pages.size(), differences.size());
    const nlohmann::json& template_ = pages[0]["Items"];
    for (size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page);
        // Changes go into a fresh copy of the template's items, and before the swap, while index 0
        // is still the text.
        nlohmann::json expected = template_;
        expected[0].update(differences[page]);
        expected[0]["TextFrame_Self"] = UIDToNumber(labelOn(page, 0).GetUID());
        expected[1]["Rectangle_Self"] = UIDToNumber(labelOn(page, 1).GetUID());
        if (page == 5) expected[1].update(movedPicture);
        // The text moved below the picture.
        if (page == 3) std::swap(expected[0], expected[1]);
        EXPECT_EQ(pages[page]["Items"], expected);
    }
}

TEST_F(DocumentJson, IsWrittenWholeWhenItIsLongerThanAPieceOfTheFile) {
    Label(build_.Text({0, 0, 72, 72}, std::string(70'000, 'w')), "Name");
    InsertPages(document_, 999, 1);

    const std::string written = Written(JsonLayout::kCompact);
    const std::string pages = BuildPagesJson(document_).GetUTF8String();
    ASSERT_GT(pages.size(), 140'000U);
    // The last character is left out because the string closes with a brace where the file goes on
    // with a comma. No data source is set, so nothing else comes between the name and the pages.
    EXPECT_EQ(written.substr(0, pages.size() - 1), pages.substr(0, pages.size() - 1));
    EXPECT_EQ(nlohmann::json::parse(written)["Pages"].size(), 1000U);
}

}  // namespace
}  // namespace corvane
