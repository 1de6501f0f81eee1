#include "foundation/catalogue/CatalogueParser.h"
#include "support/HostTest.h"

namespace corvane {
namespace {

using namespace CorvaneModelJsonParser;
using namespace testing;

TEST(Catalogue, KeepsTheFirstMakerOfANameAndSkipsWhatIsNoObject) {
    CatalogueMap<CorvaneMaker> makers;
    EXPECT_EQ(ParseMakers(R"([{"hostkey": "k1", "domain": "one.example", "hostname": "인쇄소", "logo": "a\/b.png"},
                              7, {"hostkey": "k2", "hostname": "인쇄소"}, {"hostname": "Bare"}])",
                          makers),
              0);

    ASSERT_THAT(makers, ElementsAre(Key("Bare"), Key("인쇄소")));
    EXPECT_THAT(*makers["인쇄소"], FieldsAre("k1", "one.example", "인쇄소", R"(a\/b.png)", IDFile()));
}

TEST(Catalogue, AddsNothingForAReplyThatListsNothing) {
    for (const char* reply : {"", "[]", R"({"카테고리": []})", R"({"카테고리": {"대분류명": "명함"}})", "<html>"}) {
        CatalogueMap<CorvaneMaker> makers;
        CatalogueList<CategoryPR> taxonomies;
        EXPECT_EQ(ParseMakers(reply, makers), 1) << reply;
        EXPECT_EQ(ParseCategories(reply, taxonomies), 1) << reply;
        EXPECT_TRUE(makers.empty() && taxonomies.empty()) << reply;
    }
}

TEST(Catalogue, ReadsTheThreeLevelsOfATaxonomy) {
    CatalogueList<CategoryPR> taxonomies;
    EXPECT_EQ(ParseCategories(R"({"카테고리": [
        {"대분류명": "명함", "대분류코드": "10", "중분류": [
            {"중분류명": "일반", "중분류코드": "11", "소분류": [{"소분류명": "코팅", "소분류코드": "12", "코드": "P1"}]},
            {}]},
        {"대분류명": "봉투"}]})",
                              taxonomies),
              0);

    const auto small = Pointee(FieldsAre("코팅", "12", "P1"));
    const auto middle =
        ElementsAre(Pointee(FieldsAre(ElementsAre(small), "일반형", "11")), Pointee(FieldsAre(IsEmpty(), "형", "")));
    ASSERT_EQ(taxonomies.size(), 1u);
    EXPECT_THAT(taxonomies[0]->largeCategories,
                ElementsAre(Pointee(FieldsAre(middle, "명함", "10")), Pointee(FieldsAre(IsEmpty(), "봉투", ""))));
}

TEST(Catalogue, ReadsTemplatesAndKeepsTheDefaultsOfWhatTheyLeaveOut) {
    const std::string reply = R"([
        {"idx": 1, "gcode": "G", "name": "Card", "source": "a\/b.indd", "thumbnail": "a\/t.jpg", "preview": "a\/p.jpg",
         "info": {"Maker": "M", "Type": "T", "UseApp": {"AppName": "A", "AppVersion": "14", "UIMajorVersion": "3"},
                  "FileSize": "2KB", "Size": {"Width": "90", "Height": "50"}, "Detail": ["matt", 300],
                  "Bleed": {"Top": "1", "Bottom": "1.5", "Inside": "3", "Outside": "4"}}},
        {"idx": "2", "info": "none", "name": ")" +
                              std::string(600, 'n') + R"("},
        {"idx": "3", "info": {"Bleed": {"Top": ""}, "Detail": [")" +
                              std::string(2000, 'd') + R"("]}}])";
    CatalogueMap<StandardTemplatePR> templates;
    EXPECT_EQ(ParseStandardTemplates(reply.c_str(), templates), 1);
    ASSERT_THAT(templates, ElementsAre(Key("1"), Key("2"), Key("3")));

    const auto measures = [&](const char* idx) {
        const StandardTemplatePR& t = *templates[idx];
        return std::vector{t.width, t.height, t.bleedTop, t.bleedBottom, t.bleedInside, t.bleedOutside, t.fileSize};
    };
    EXPECT_THAT(measures("1"), ElementsAre("90", "50", "1", "1.5", "3", "4", "2KB"));
    EXPECT_THAT(measures("2"), ElementsAre("0", "0", "2", "2", "2", "2", "1"));
    EXPECT_THAT(measures("3"), ElementsAre("", "", "2", "2", "2", "2", ""));

    const StandardTemplatePR& card = *templates["1"];
    EXPECT_THAT((std::vector{card.gcode, card.name, card.maker, card.type, card.appName, card.appVersion,
                             card.uiMajorVersion, card.sourceUrl, card.thumbnailUrl, card.previewUrl}),
                ElementsAre("G", "Card", "M", "T", "A", "14", "3", "a/b.indd", "a/t.jpg", "a/p.jpg"));
    EXPECT_THAT(card.detailLines, ElementsAre("matt", "300"));
    EXPECT_EQ(templates["2"]->name.Length(), 511);
    EXPECT_EQ(templates["3"]->detailLines.at(0).Length(), 1023);
}

TEST(Catalogue, ScalesSwatchPercentagesButNotLab) {
    CatalogueMap<CorvaneSwatchPR> swatches;
    EXPECT_EQ(ParseSwatches(R"([
        {"Swatch": [{"SwatchName": "Gold", "SwatchCode": "S1", "ColorType": "Spot", "ColorSpace": "lab",
                     "Color": [50, "-20", 10.5]}]},
        {"Swatch": [{"SwatchName": "Sky", "ColorSpace": "CMYK", "Color": [100, 50, 0, "none"]}]}])",
                            swatches),
              1);

    ASSERT_THAT(swatches, ElementsAre(Key("Gold"), Key("Sky")));
    EXPECT_THAT(*swatches["Gold"], FieldsAre("Gold", "S1", "Spot", "lab", ElementsAre(50, -20, 10.5)));
    EXPECT_THAT(swatches["Sky"]->GetComponents(), ElementsAre(1, 0.5, 0, 0));
}

/// A map that holds one record, under that key and with those members.
template <class... Members>
auto HoldsOnly(const char* key, const Members&... members) {
    return ElementsAre(Pair(key, Pointee(FieldsAre(members...))));
}

TEST(Catalogue, ReadsTheOptionsOfACategory) {
    CategoryOptionsPR options;
    EXPECT_EQ(ParseCategoryOptions(R"({
        "대분류명": "명함", "중분류명": "일반", "소분류명": "코팅", "카테고리코드": "C1",
        "지종": [{"지종코드": "P", "지종명": "스노우", "색상": [{"색상코드": "W", "색상명": "백색", "평량": ["250", 80]}]}],
        "규격": [{"이름": "표준", "구분": "가로", "크기": {"가로사이즈": "90", "세로사이즈": "50"}}],
        "인쇄": [{"인쇄방식코드": "O", "인쇄방식명": "옵셋", "도수": [
            {"도수코드": "4", "도수명": "단면", "혼합별색": "y", "별색": "N", "색상": "Y", "색상수": "5",
             "사용색상": [{"코드": "G", "색상명": "금색"}]}]}],
        "후가공": [{"후가공코드": "F", "후가공명": "접지", "분류명": "종류", "내분류명": "방향",
                    "분류": [{"코드": "2", "이름": "2단"}], "내분류": ["가로", "세로"]},
                   {"후가공코드": "F", "후가공명": "again"}]})",
                                   options),
              0);

    const auto sizes = HoldsOnly("0", "표준", "가로", "90", "50", "2", "2", "2", "2");
    const auto counts = HoldsOnly("4", HoldsOnly("G", "금색", "G"), "단면", "4", true, false, true, "5");
    const auto papers = HoldsOnly("P", HoldsOnly("W", "백색", "W", ElementsAre("250", "80")), "P", "스노우");
    const auto postPress =
        HoldsOnly("F", HoldsOnly("2", "2", "2단"), ElementsAre("가로", "세로"), "접지", "F", "종류", "방향");
    EXPECT_THAT(options,
                FieldsAre(sizes, HoldsOnly("O", counts, "옵셋", "O"), papers, postPress, "명함", "일반", "코팅", "C1"));

    ParseCategoryOptions(R"({"규격": [{"이름": "둘째"}], "지종": {"지종코드": "Q"}})", options);
    EXPECT_EQ(options.standardSizes.at("1")->name, "둘째");
    EXPECT_THAT(options.paperKinds, papers);
}

}  // namespace
}  // namespace corvane
