// What the customer sends is what prints: each text, line, label and picture as sent, or a line in the log.

#include <cmath>
#include <numbers>

#include "foundation/Helpers.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/Shop.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;
using corvane::Format;

// The words that stand on the page in place of a value that cannot print correctly. Tests look for
// them in the PDF's text, and expect them to be absent where a value is sound.
constexpr char kWarningText[] = "Character not in font";
const Pixel kRed{255, 0, 0};
const Pixel kPaper{255, 255, 255};

/// A card of 90 x 50 mm with one page, UID 10, that holds these items.
std::string Template(const std::string& items) {
    // The items are pasted in as JSON, separated by commas. The page's UID is the one that Job
    // names as "Page_Self"; if the two differed, no value would find its page.
    return R"({"version": 1, "pageSize": ["90mm", "50mm"], "spreads": [{"pages": [{"uid": 10}], "items": [)" + items +
           "]}]}";
}

/// The label's record and tags, to follow an item's other keys.
std::string Labelled(const std::string& name) {
    // The name goes in twice, once into the record and once into the tag. The text ends without a
    // closing brace, so that the caller can add more keys or close the item.
    return Format(R"("data": {"0x1bf410": ["%s", 5, false, 0, 0, 1, 0]},
                     "tags": {"CorvaneLabel": "true", "CorvaneLabel_Name": "%s"})",
                  name.c_str(), name.c_str());
}

/// A text label of UID 20, from (5 mm, 5 mm) to that corner, whose text "Sample" stands in the font at 10 points.
std::string TextLabel(const std::string& name, const char* font, const char* corner = R"("85mm", "45mm")") {
    // The corner is a piece of JSON, two quoted lengths with a comma between them, and so it is
    // pasted in without quotation marks of its own.
    return Format(
               R"({"uid": 20, "bounds": ["5mm", "5mm", %s], "text": {"font": "%s", "size": 10, "content": "Sample"}, )",
               corner, font) +
           Labelled(name) + "}";
}

/// A text label anchored in a story, as an element of its content.
std::string InlineLabel(int32_t uid, const std::string& name, const std::string& sample) {
    // The label starts with the sample as its text and is sized to its text's width, so a longer
    // or shorter value moves what follows it in the story.
    return Format(R"({"item": {"uid": %d, "bounds": [0, 0, 10, 10], "autoSize": "width",
                               "text": {"size": 10, "content": "%s"}, %s}})",
                  uid, sample.c_str(), Labelled(name).c_str());
}

/// A job of the single form for a template "t.indd", with these items on its page.
std::string Job(const std::string& items) {
    return R"({"Document": "t.indd", "Pages": [{"Page_Self": 10, "Items": [)" + items + "]}]}";
}

std::string TextValue(int32_t uid, const std::string& label, const std::string& value) {
    return Format(R"({"TextFrame_Self": %d, "Label": "%s", "Value": "%s"})", uid, label.c_str(), value.c_str());
}

/// At places in millimetres that `toPage` maps onto the page.
std::vector<Pixel> ColorsAt(const PageImage& page, const PMMatrix& toPage, const std::vector<PMPoint>& places) {
    std::vector<Pixel> colors(places.size());
    std::ranges::transform(places, colors.begin(), [&](PMPoint place) {
        // The place becomes points before the matrix is applied, because the matrix moves by
        // points.
        return page.At(toPage.Apply({FromMillimetres(place.x), FromMillimetres(place.y)}));
    });
    return colors;
}

/// Whether any of the page's text or drawing is of the warning's red, which paper and black never are.
bool ShowsRed(const PageImage& page) {
    const Bitmap& bitmap = page.bitmap;
    for (int32_t y = 0; y < bitmap.height; ++y) {
        for (int32_t x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = PixelAt(bitmap, x, y);
            // Pure red passes with 255, 0 and 0. Paper fails on its green and blue, black on its
            // red, and the grey edges between them fail too, as their three channels are alike.
            if (pixel[0] > 180 && pixel[1] < 100 && pixel[2] < 100) return true;
        }
    }
    return false;
}

/// Whether any pixel of the area, in points, passes the test. It looks at every pixel.
template <class PixelTest>
bool AnyPixelWithin(const PageImage& page, const PMRect& area, PixelTest passes) {
    // Turns points into a pixel's index and drops the fraction: at 150 pixels per inch, 72 points
    // give pixel 150. Nothing here clamps the area, so it has to lie on the page.
    const auto pixel = [&](PMReal points) {
        return static_cast<int32_t>(points * page.pixelsPerInch / kPointsPerInch);
    };
    // Both ends are included, so even an area thinner than a pixel is looked at once.
    for (int32_t y = pixel(area.top); y <= pixel(area.bottom); ++y) {
        for (int32_t x = pixel(area.left); x <= pixel(area.right); ++x) {
            if (passes(PixelAt(page.bitmap, x, y))) return true;
        }
    }
    return false;
}

/// Whether anything darker than mid grey covers part of the area.
bool HasInk(const PageImage& page, const PMRect& area) {
    // Green alone decides, which is enough for black and grey. The warning's red counts as ink
    // too, since it has hardly any green.
    return AnyPixelWithin(page, area, [](const Pixel& pixel) { return pixel[1] < 128; });
}

/// Whether anything but paper shows in the area of the first page.
bool DrawsWithin(const Pdf& pdf, const PMRect& area) {
    constexpr double kPixelsPerInch = 150;
    // Stricter than HasInk: a pale line or a light grey border counts as well, as long as it
    // differs from paper by more than the tolerance of 8.
    return AnyPixelWithin(pdf.Render(0, kPixelsPerInch), area,
                          [](const Pixel& pixel) { return !Matches(IsColor(kPaper, 8))(pixel); });
}

// These jobs all go through WebSave, whose PDF stays in Order, so no print service is needed. A
// test drops all its jobs, runs the host once and then looks at each by its id.
class WhatPrints : public Test {
protected:
    WhatPrints() { WriteConfiguration(home_.Folder()); }

    void Drop(const std::string& id, const JobFiles& files) { shop_.Drop(Shop::kWebSave, id, files); }
    void DropTemplateJob(const std::string& id, const std::string& items, const std::string& values) {
        // The template's file name has to be the one that Job writes as "Document".
        Drop(id, {{"job.txt", Job(values)}, {"t.indd", Template(items)}});
    }

    void RunHost() { EXPECT_EQ(support::Run(HostCommand(home_.Folder(), {"--once"})).exitCode, 0); }

    Pdf Printed(const std::string& id) const { return Pdf(shop_ / ("Order/" + id + ".pdf")); }

    std::vector<std::string> ErrorsOf(const std::string& id) const {
        std::vector<std::string> errors = shop_.Errors();
        // The space after the id keeps jobs apart whose names begin alike: without it, the lines
        // of "nanum-pair-of-units" would count for "nanum-pair" too.
        std::erase_if(errors, [&](const std::string& line) { return !line.starts_with("[ERROR] JOBID:" + id + " "); });
        return errors;
    }

    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
};

TEST_F(WhatPrints, CharactersThatPrintAsNothingOrAsSpacesKeepTheName) {
    const struct {
        const char* id;
        const char* character;
    } cases[] = {
        {"zero-width-space", R"(\u200B)"}, {"zero-width-joiner", R"(\u200D)"},     {"byte-order-mark", R"(\uFEFF)"},
        {"word-joiner", R"(\u2060)"},      {"variation-selector", R"(\uFE0F)"},    {"left-to-right-mark", R"(\u200E)"},
        {"em-space", R"(\u2003)"},         {"narrow-no-break-space", R"(\u202F)"},
    };
    for (const auto& [id, character] : cases) {
        Drop(id, CardJob(Card{.name = std::string("Kim") + character + "Lee"}.Json()));
    }
    RunHost();

    for (const auto& [id, character] : cases) {
        // The two names are looked for one by one, because the text between them may differ from
        // case to case: a space for some characters and nothing for others.
        EXPECT_THAT(Printed(id).Text(), AllOf(HasSubstr("Kim"), HasSubstr("Lee"), Not(HasSubstr(kWarningText)))) << id;
        EXPECT_THAT(ErrorsOf(id), IsEmpty()) << id;
    }
}

TEST_F(WhatPrints, TextThatWouldPrintWrongIsTheRedWarningWithALineThatNamesTheCharacter) {
    const std::string backwards = "is written from right to left, and would print reversed, ";
    const std::string damaged = "came damaged, as bytes that are no UTF-8 or as half of a surrogate pair, U+FFFD";
    const struct {
        const char* id;
        const char* font;
        std::string value;
        // The end of the expected line. For text from right to left it names the first such
        // character, U+05E9 in the Hebrew value and U+0645 in the Arabic one; for damaged text it
        // shows U+FFFD where the damage was.
        std::string words;
    } cases[] = {
        {"hebrew", "Liberation Sans", "שלום Kim", "a character of the text " + backwards + "U+05E9"},
        {"arabic", "DejaVu Sans", "Kim مرحبا", "a character of the text " + backwards + "U+0645"},
        {"latin-1", "NanumGothic", "Jos\xe9 Kim", "a character of the text \"Jos\uFFFD Kim\" " + damaged},
        {"lone-surrogate", "NanumGothic", R"(Kim \ud83d)", "a character of the text \"Kim \uFFFD\" " + damaged},
    };
    for (const auto& [id, font, value, words] : cases) {
        DropTemplateJob(id, TextLabel("Name", font, R"("85mm", "20mm")"), TextValue(20, "Name", value));
    }
    RunHost();

    for (const auto& [id, font, value, words] : cases) {
        const Pdf pdf = Printed(id);
        EXPECT_THAT(pdf.Text(), StartsWith(kWarningText)) << id;
        EXPECT_TRUE(ShowsRed(pdf.Render(0, 150))) << id;
        // Exactly one line for each job, so a bad character may not be reported again when the
        // page is exported.
        EXPECT_THAT(ErrorsOf(id), ElementsAre(EndsWith("page 1, item 20 \"Name\": " + words))) << id;
        // A value that cannot print costs its label only. The job itself is still completed.
        EXPECT_TRUE(FileUtils::DoesFileExist(shop_ / (std::string("Done/") + id + ".txt"))) << id;
    }
}

TEST_F(WhatPrints, ASoftHyphenShowsWhereTheLineBreaksAndNowhereElse) {
    // The frame holds "Donaudampfschiff-" and not the whole word.
    const std::string frame = TextLabel("Name", "Liberation Sans", R"("37mm", "30mm")");
    DropTemplateJob("plain", frame, TextValue(20, "Name", "Donaudampfschiff"));
    DropTemplateJob("one", frame, TextValue(20, "Name", R"(Donaudampfschiff\u00ADfahrt)"));
    // The first break would fit too, but the line has to run on to the last one that fits, after
    // "schiff".
    DropTemplateJob("two", frame, TextValue(20, "Name", R"(Donau\u00ADdampfschiff\u00ADfahrt)"));
    RunHost();

    // Where a hyphen's stroke stands behind the word, above its baseline.
    const PMRect word = Printed("plain").WordBox("Donaudampfschiff");
    const PMRect hyphen{word.right + 0.5, word.top + 6, word.right + 2.8, word.top + 7.5};
    // The check on the check: the area is empty without a hyphen, so ink found there below can
    // only be the hyphen's stroke.
    EXPECT_FALSE(HasInk(Printed("plain").Render(0, 300), hyphen));
    for (const char* id : {"one", "two"}) {
        const Pdf pdf = Printed(id);
        EXPECT_THAT(pdf.Text(), EndsWith("schiff\u00AD\nfahrt")) << id;
        EXPECT_TRUE(HasInk(pdf.Render(0, 300), hyphen)) << id;
        EXPECT_THAT(ErrorsOf(id), IsEmpty()) << id;
    }
    // The soft hyphen that stands elsewhere takes no room.
    EXPECT_NEAR(Printed("one").Words().at(0).box.right, Printed("two").Words().at(0).box.right, 0.01);
}

TEST_F(WhatPrints, AFontSizeThatIsNoSizeLeavesTheFramesWithALine) {
    const std::string frame = TextLabel("Name", "NanumGothic");
    const struct {
        const char* id;
        const char* size;
        // The size in points at which the value has to print. 10 is the frame's own size, which
        // stays when the sent size is refused or empty.
        double printed;
    } cases[] = {
        {"nan", "nan", 10},   {"negative", "-12", 10},    {"zero", "0", 10},    {"infinite", "inf", 10},
        {"words", "big", 10}, {"unit", "12px", 10},       {"huge", "5000", 10}, {"tiny", "0.01", 10},
        {"plain", "12", 12},  {"points", "12.000pt", 12}, {"empty", "", 10},
    };
    const char* item = R"({"TextFrame_Self": 20, "Label": "Name", "Value": "Kim", "Font_Size": "%s"})";
    for (const auto& [id, size, printed] : cases) DropTemplateJob(id, frame, Format(item, size));
    RunHost();

    for (const auto& [id, size, printed] : cases) {
        // A line is as high as its font's ascent and descent together, which are 1.15 em in NanumGothic.
        EXPECT_NEAR(Printed(id).WordBox("Kim").Height(), printed * 1.15, 0.5) << id;
        // An empty size means that none was sent: it prints at 10 points without a line. Any other
        // case that expects 10 counts as refused, so a valid size of 10 could not be added here as
        // it stands.
        const bool isRefused = printed == 10 && *size != '\0';
        const std::string words = Format(R"("Name": "Font_Size" "%s" is no size from 0.1 to 1296 points)", size);
        // Stays empty for the accepted sizes, and then the expectation is that the job has no
        // error at all.
        std::vector<Matcher<std::string>> lines;
        if (isRefused) lines.push_back(EndsWith(words));
        EXPECT_THAT(ErrorsOf(id), ElementsAreArray(lines)) << id;
    }
}

TEST_F(WhatPrints, TheSubstituteForAFontThatIsNotInstalledIsChecked) {
    std::string card = Example("card/card.indd");
    const std::string nameStyle = R"("fontStyle": "Bold", "size": 14)";
    // The example has to contain this very style. If it changes, find returns npos and replace
    // throws, which fails the test here and not with a puzzling result later.
    card.replace(card.find(nameStyle), nameStyle.size(), R"("font": "Missing Sans", "size": 14)");
    // The two escapes are one character: 0x3D × 0x400 + 0x200 + 0x10000 gives U+1F600, the code
    // point that the log line has to name.
    Drop("missing-font", CardJob(Card{.name = R"(Kim \ud83d\ude00)"}.Json(), {{"card.indd", card}}));
    RunHost();

    EXPECT_THAT(Printed("missing-font").Text(), HasSubstr(kWarningText));
    // The line names NanumGothic although the template asks for Missing Sans, so the check ran
    // against the font that really prints. Other lines, such as one about the missing font, are
    // allowed.
    EXPECT_THAT(ErrorsOf("missing-font"), Contains(EndsWith("NanumGothic lacks a character of the text, U+1F600")));
}

TEST_F(WhatPrints, EachKindOfLineEndEndsOneLineInAnyFont) {
    const struct {
        const char* id;
        const char* value;
        // How many lines Park stands below Kim. A carriage return with a line feed counts once, so
        // "pair" gives 2 and not 4, while two returns in a row leave an empty line and "returns"
        // gives 3.
        double linesFromFirstToLast;
    } cases[] = {
        {"pair", R"(Kim\r\nLee\r\nPark)", 2},
        {"pair-of-units", R"(Kim\u000D\u000ALee\u000d\u000aPark)", 2},
        {"returns", R"(Kim\rLee\r\rPark)", 3},
        {"new-lines", R"(Kim\nLee\n\nPark)", 3},
        {"line-separators", R"(Kim\u2028Lee\u2028\u2028Park)", 3},
        {"paragraph-separators", R"(Kim\u2029Lee\u2029Park)", 2},
        {"vertical-tabs", R"(Kim\u000BLee\u000bPark)", 2},
    };
    // NanumGothic has no glyph for the separators, and DejaVu Sans has one.
    const std::pair<const char*, const char*> fonts[] = {{"nanum", "NanumGothic"}, {"dejavu", "DejaVu Sans"}};
    for (const auto& [prefix, font] : fonts) {
        for (const auto& [id, value, lines] : cases) {
            // The font's prefix makes the ids differ, so that all fourteen jobs fit into one run.
            DropTemplateJob(prefix + std::string("-") + id, TextLabel("Note", font), TextValue(20, "Note", value));
        }
    }
    RunHost();

    // In points, for text of 10 points. Three lines from Kim to Park are therefore 36 points, and
    // one line too many or too few is far outside the tolerance.
    const double leading = 12;
    for (const auto& [prefix, font] : fonts) {
        for (const auto& [id, value, lines] : cases) {
            const std::string job = prefix + std::string("-") + id;
            const Pdf pdf = Printed(job);
            EXPECT_NEAR(pdf.WordBox("Park").top - pdf.WordBox("Kim").top, lines * leading, 0.5) << job;
            EXPECT_THAT(pdf.Text(), AllOf(StartsWith("Kim\nLee"), Not(HasSubstr(kWarningText)))) << job;
            EXPECT_THAT(ErrorsOf(job), IsEmpty()) << job;
        }
    }
}

TEST_F(WhatPrints, TheDescriptionsOwnTextKeepsItsFormatting) {
    // The frame's text is a bold "Kim", a paragraph end and a second line in the regular font. A
    // description writes the same text as "Kim<br>Head of design", without a trace of the two
    // fonts.
    const std::string frame = R"({"uid": 20, "bounds": ["5mm", "5mm", "85mm", "45mm"], "text": {"size": 10,
        "content": [{"fontStyle": "Bold", "text": "Kim"}, "\rHead of design"]}, )" +
                              Labelled("Name") + "}";
    // Word for word what the frame already says, so the host has to leave the text alone and both
    // fonts survive.
    DropTemplateJob("sent-back", frame, TextValue(20, "Name", "Kim<br>Head of design"));
    DropTemplateJob("changed", frame, TextValue(20, "Name", "Lee<br>Head of design"));
    RunHost();

    EXPECT_THAT(Printed("sent-back").Fonts(),
                UnorderedElementsAre(EndsWith("NanumGothicBold"), EndsWith("NanumGothic")));
    EXPECT_THAT(Printed("sent-back").Text(), StartsWith("Kim\nHead of design"));
    // A value that differs replaces the whole text, which then takes the style of its first
    // character. That is why the second line is bold here as well.
    EXPECT_THAT(Printed("changed").Fonts(), ElementsAre(EndsWith("NanumGothicBold")));
    EXPECT_THAT(Printed("changed").Text(), StartsWith("Lee\nHead of design"));
}

TEST_F(WhatPrints, ATextLabelInOversetTextIsFilled) {
    // The frame is 80 mm wide and 5 mm high, which is about 14 points and so room for a single
    // line at 10 points. The samples are long and the values short, so the second label has to be
    // filled even while its sample has no room.
    const std::string letter = R"({"uid": 20, "bounds": ["5mm", "5mm", "85mm", "10mm"], "text": {"size": 10,
        "content": [)" + InlineLabel(30, "Name", "Your name as it is written in full") +
                               R"(, " & ", )" + InlineLabel(31, "Signature", "SAMPLE SIGNATURE") + "]}}";
    DropTemplateJob("overset", letter, TextValue(30, "Name", "Kim") + "," + TextValue(31, "Signature", "Lee"));
    RunHost();

    EXPECT_THAT(Printed("overset").Text(), StartsWith("Kim & Lee"));
    // The overset state is judged after the filling. With both values in place the line fits, and
    // no error may remain from the samples.
    EXPECT_THAT(ErrorsOf("overset"), IsEmpty());
}

TEST_F(WhatPrints, AValueInATextLabelIsCheckedWhereItPrints) {
    const std::string letter = R"({"uid": 20, "bounds": ["5mm", "5mm", "85mm", "10mm"], "text": {"size": 10,
        "content": ["Dear ", )" +
                               InlineLabel(30, "Name", "Sample") + R"(, " and ", )" +
                               InlineLabel(31, "Partner", "Sample") + "]}}";
    // Only the first value has a character that the font lacks. The second must print as sent,
    // which shows that one bad label does not spoil the story around it.
    DropTemplateJob("inline-glyph", letter,
                    TextValue(30, "Name", R"(Kim \ud83d\ude00)") + "," + TextValue(31, "Partner", "Lee"));
    RunHost();

    // The warning stands where the value would have stood, between the fixed words, and leaves
    // those as they are.
    EXPECT_THAT(Printed("inline-glyph").Text(), StartsWith(std::string("Dear ") + kWarningText + " and Lee"));
    EXPECT_THAT(ErrorsOf("inline-glyph"),
                ElementsAre(EndsWith(R"("Name": NanumGothic lacks a character of the text, U+1F600)")));
    EXPECT_TRUE(FileUtils::DoesFileExist(shop_ / "Done/inline-glyph.txt"));
}

TEST_F(WhatPrints, ATextLabelBesideOrInAnyTableIsFilled) {
    // A table of one cell that holds one label, as an element of a story's content.
    const auto table = [](int32_t uid, const std::string& name) {
        return R"({"table": {"columnWidths": ["30mm"], "rowHeights": ["8mm"], "cells": [{"size": 10, "content": [)" +
               InlineLabel(uid, name, "SAMPLE") + "]}]}}";
    };
    // A table, a label in the text between and another table, each in a paragraph of its own. A
    // search that stopped at the first table, or that looked only inside tables, would leave one
    // of the samples standing.
    const std::string frame = R"({"uid": 20, "bounds": ["5mm", "5mm", "85mm", "45mm"], "text": {"size": 10,
        "content": [)" + table(30, "First") +
                              R"(, "\r", )" + InlineLabel(31, "Between", "SAMPLE") + R"(, "\r", )" +
                              table(32, "Second") + "]}}";
    DropTemplateJob(
        "tables", frame,
        TextValue(30, "First", "Kim") + "," + TextValue(31, "Between", "Lee") + "," + TextValue(32, "Second", "Park"));
    RunHost();

    // The order of the names shows that each value reached its own label, and not just that all
    // three were printed.
    EXPECT_THAT(Printed("tables").Text(), AllOf(HasSubstr("Kim\nLee\nPark"), Not(HasSubstr("SAMPLE"))));
    EXPECT_THAT(ErrorsOf("tables"), IsEmpty());
}

TEST_F(WhatPrints, ATableShowsTheRowsThatFitAndTellsTheRest) {
    // Rows of 8 mm in a frame of 30 mm, the last of them with a label whose long value makes it grow.
    const auto cell = [](const std::string& content) { return R"({"size": 10, "content": [)" + content + "]}"; };
    // The rows take 3 × 8 = 24 mm of the frame's 30, which leaves room for the line "Below" after
    // them.
    const std::string table =
        R"({"table": {"columnWidths": ["60mm"], "rowHeights": ["8mm", "8mm", "8mm"], "cells": [)" +
        cell(R"("To: Kim")") + "," + cell(R"("From: Lee")") + "," + cell(InlineLabel(30, "Note", "SAMPLE")) + "]}}";
    const std::string frame = R"({"uid": 20, "bounds": ["5mm", "5mm", "85mm", "35mm"], "text": {"size": 10,
        "content": [)" + table +
                              R"(, "\rBelow"]}})";
    const std::string longNote = "Many happy returns of the day, and many more to come, from all of us at the shop";
    DropTemplateJob("short", frame, TextValue(30, "Note", "Thanks"));
    // The note is repeated until its row needs far more than the 14 mm that the first two rows
    // leave in the frame.
    DropTemplateJob("long", frame, TextValue(30, "Note", longNote + ". " + longNote + ". " + longNote));
    RunHost();

    EXPECT_THAT(Printed("short").Text(), AllOf(HasSubstr("To: Kim\nFrom: Lee\nThanks"), HasSubstr("Below")));
    EXPECT_THAT(ErrorsOf("short"), IsEmpty());

    const Pdf pdf = Printed("long");
    // A row prints whole or not at all, and nothing after it moves up into its place, so "Below"
    // is missing too.
    EXPECT_THAT(pdf.Text(), AllOf(StartsWith("To: Kim\nFrom: Lee"), Not(HasSubstr("Many")), Not(HasSubstr("Below"))));
    EXPECT_THAT(ErrorsOf("long"), ElementsAre(EndsWith("long.pdf: page 1, frame 20: the text is overset")));
    // Where the short one has its last row, the long one draws nothing: neither text nor borders.
    const PMRect lastRow{FromMillimetres(4), FromMillimetres(22), FromMillimetres(66), FromMillimetres(34)};
    // The short job proves that the area is where the last row draws. Without that, an empty area
    // in the long one would mean nothing.
    EXPECT_TRUE(DrawsWithin(Printed("short"), lastRow));
    EXPECT_FALSE(DrawsWithin(pdf, lastRow));
}

TEST_F(WhatPrints, APictureOrACodeAnchoredInTextIsFilled) {
    // The content is either a graphic, with its comma, or nothing. With nothing the item is a bare
    // frame, and the code has to be placed in it all the same.
    const auto anchoredCode = [](int32_t uid, const std::string& name, const char* content) {
        return Format(R"({"item": {"uid": %d, "bounds": [0, 0, "15mm", "15mm"], %s
                                   "data": {"0x1bf410": ["%s", 5, false, 0, 0, 1, 0]},
                                   "tags": {"CorvaneLabel": "true", "CorvaneLabel_Name": "%s",
                                            "CorvaneLabel_Type": "qrcode", "CorvaneLabel_Tag": "URL"}}})",
                      uid, content, name.c_str(), name.c_str());
    };
    const auto frame = [](const char* bounds, const std::string& anchored) {
        return Format(R"({"bounds": [%s], "text": {"size": 10, "content": ["Scan ", %s]}})", bounds, anchored.c_str());
    };
    // The two stories stand side by side, so the codes do not overlap and each can be read from
    // the page.
    const std::string items = frame(R"("5mm", "5mm", "40mm", "45mm")", anchoredCode(30, "Shop", R"("graphic": {},)")) +
                              "," + frame(R"("45mm", "5mm", "85mm", "45mm")", anchoredCode(31, "Menu", ""));
    const char* code = R"({"Rectangle_Self": %d, "Label": "%s", "Value": "https://cards.example/%s"})";
    DropTemplateJob("anchored", items, Format(code, 30, "Shop", "shop") + "," + Format(code, 31, "Menu", "menu"));
    RunHost();

    // The order in which codes are found on a page is of no interest, only that both are there.
    EXPECT_THAT(Printed("anchored").QRCodes(),
                UnorderedElementsAre("https://cards.example/shop", "https://cards.example/menu"));
    EXPECT_THAT(ErrorsOf("anchored"), IsEmpty());
}

TEST_F(WhatPrints, APictureFillsItsFrameWhateverTurnsIt) {
    // A 20 mm square turned by 30 degrees about its top left corner, which stands at (40 mm, 10 mm). The picture fills
    // its right half.
    const double angle = std::numbers::pi / 6;
    // The first four numbers turn and the last two move. A point (x, y) goes to (cos x - sin y +
    // 40 mm, sin x + cos y + 10 mm), so the corner at (20, 0) lands near (57.3, 20).
    const std::string turn =
        Format(R"("transform": [%.6f, %.6f, %.6f, %.6f, %.6f, %.6f])", std::cos(angle), std::sin(angle),
               -std::sin(angle), std::cos(angle), FromMillimetres(40), FromMillimetres(10));
    // Left without its closing brace, so that the first case can add the transform to the frame
    // itself while the second gives it to the group around it. Both must look the same on the
    // page.
    const std::string frame = R"({"uid": 25, "bounds": [0, 0, "20mm", "20mm"], "graphic": {}, )" + Labelled("Photo");
    const struct {
        const char* id;
        std::string items;
    } cases[] = {
        {"turned", frame + ", " + turn + "}"},
        {"in-a-turned-group", R"({"type": "group", )" + turn + R"(, "items": [)" + frame + "}]}"},
    };
    // Offset and size in millimetres, measured in the frame: 10 from the left, 0 from the top, 10
    // wide and 20 high.
    const std::string picture = R"({"Rectangle_Self": 25, "Label": "Photo", "Value": "red.png",
                                    "ImageGeometry": "10,0,10,20"})";
    for (const auto& [id, items] : cases) {
        Drop(id, {{"job.txt", Job(picture)}, {"t.indd", Template(items)}, {"red.png", Png(SolidBitmap(kRed))}});
    }
    RunHost();

    // The same turn and move as in the template, but built from the host's own matrix functions.
    // It lets the places below be given in the frame's own millimetres, as if nothing were turned.
    const PMMatrix toPage =
        PMMatrix::Rotation(30).Then(PMMatrix::Translation(FromMillimetres(40), FromMillimetres(10)));
    for (const auto& [id, items] : cases) {
        const PageImage page = Printed(id).Render(0, 150);
        // Four places 1 mm inside the picture's corners, and its middle. A picture that was placed
        // upright would miss some of them.
        EXPECT_THAT(ColorsAt(page, toPage, {{11, 1}, {19, 1}, {19, 19}, {11, 19}, {15, 10}}), Each(IsColor(kRed, 8)))
            << id;
        // The frame's left half, which the picture leaves free, and two places just outside the
        // frame, to the right and above.
        EXPECT_THAT(ColorsAt(page, toPage, {{9, 1}, {9, 19}, {5, 10}, {21, 10}, {15, -1}}), Each(IsColor(kPaper, 8)))
            << id;
        EXPECT_THAT(ErrorsOf(id), IsEmpty()) << id;
    }
}

TEST_F(WhatPrints, AnEmptyFrameTakesAPictureOrACode) {
    std::string card = Example("card/card.indd");
    // Takes the graphic out of every frame that has an empty one. Each pass removes one and
    // searches again from the start, so the loop ends when none is left.
    for (size_t at = card.find(R"("graphic": {},)"); at != std::string::npos; at = card.find(R"("graphic": {},)")) {
        card.erase(at, std::string(R"("graphic": {},)").size());
    }
    Drop("empty-frames", CardJob(Card().Json(), {{"card.indd", card}}));
    RunHost();

    const Pdf pdf = Printed("empty-frames");
    EXPECT_THAT(pdf.QRCodes(), ElementsAre(Card().qr));
    // The code is checked by reading it. For the photo it is enough that its middle shows
    // something other than paper.
    EXPECT_THAT(pdf.Render().At(kMiddleOfPhoto), Not(IsColor(kPaper, 8)));
    EXPECT_THAT(ErrorsOf("empty-frames"), IsEmpty());
}

TEST_F(WhatPrints, APictureSizeThatCannotPrintCostsTheLabelOneLine) {
    // The geometry is given as left, top, width and height. The flat and the huge case are valid
    // numbers that fail only when the picture is placed, so their lines also carry the reason.
    const struct {
        const char* id;
        const char* geometry;
        const char* words;
    } cases[] = {
        {"negative", "0,0,-20,20", R"("Photo": the picture's "ImageGeometry" has a negative size)"},
        {"flat", "0,0,20,0.00001",
         R"("Photo": the picture "photo.jpg" could not be placed at "ImageGeometry" 0,0,20,0.00001: )"
         "the transforms flatten it"},
        {"huge", "0,0,20,1e308",
         R"("Photo": the picture "photo.jpg" could not be placed at "ImageGeometry" 0,0,20,1e308: )"
         "the transformation would take it out of range: it would reach past any length from its spread's "
         "origin, and the most is 1e+06 pt"},
    };
    for (const auto& [id, geometry, words] : cases) Drop(id, CardJob(Card{.imageGeometry = geometry}.Json()));
    Drop("without-photo", CardJob(Card{.photo = ""}.Json()));
    RunHost();

    // What the photo's frame looks like when nothing was put into it. Each refused picture has to
    // leave just this colour, so nothing half placed may stay behind.
    const Pixel empty = Printed("without-photo").Render().At(kMiddleOfPhoto);
    for (const auto& [id, geometry, words] : cases) {
        // One line only: the refusal must not be followed by a second error about the same label.
        EXPECT_THAT(ErrorsOf(id), ElementsAre(EndsWith(words))) << id;
        EXPECT_TRUE(FileUtils::DoesFileExist(shop_ / Format("Done/%s.txt", id))) << id;
        // The frame stays as the template has it, and the rest of the card prints.
        ExpectCards(shop_ / Format("Order/%s.pdf", id), {Card()}, {empty}, Look::kEverything);
    }
}

TEST_F(WhatPrints, AValueWithoutALabelIsToldOnItsOwnPage) {
    // Two pages on spreads of their own. The second holds a frame that is no label.
    const std::string twoPages = R"({"version": 1, "pageSize": ["90mm", "50mm"], "spreads": [
        {"pages": [{"uid": 10}], "items": [{"uid": 20, "bounds": ["5mm", "5mm", "85mm", "20mm"], "text": "Sample", )" +
                                 Labelled("Name") + R"(}]},
        {"pages": [{"uid": 11}], "items": [{"uid": 30, "bounds": ["5mm", "5mm", "85mm", "20mm"], "text": "fixed"}]}]})";
    // Values for a label, for the frame that is none, for an item that the template lacks on the second page, and for
    // one on a page that it lacks too.
    const std::string record = R"({"Document": "t.indd", "Pages": [
        {"Page_Self": 10, "Items": [)" +
                               TextValue(20, "Name", "Kim") +
                               R"(]},
        {"Page_Self": 11, "Items": [)" +
                               TextValue(30, "Fixed", "Lee") + "," + TextValue(99, "Gone", "Park") + R"(]},
        {"Page_Self": 77, "Items": [)" +
                               TextValue(98, "Nowhere", "Choi") + "]}]}";
    Drop("one", {{"job.txt", record}, {"t.indd", twoPages}});
    // Three records of two pages each make six printed pages, so the second page of a record is
    // page 2, 4 or 6.
    Drop("three", {{"job.txt", "[" + record + "," + record + "," + record + "]"}, {"t.indd", twoPages}});
    RunHost();

    // Gives the lines for each record, named by its second page. Item 98 belongs to a page that
    // the template lacks, so its line has no page number, but it still comes once for every
    // record.
    const auto linesFor = [](const std::string& id, const std::vector<int32_t>& pages) {
        std::vector<std::string> lines;
        for (const int32_t page : pages) {
            const std::string start = "[ERROR] JOBID:" + id + Format(" page %d, ", page);
            lines.push_back(start + R"(item 30 "Fixed": there is no such label)");
            lines.push_back(start + R"(item 99 "Gone": there is no such label)");
            lines.push_back("[ERROR] JOBID:" + id + R"( item 98 "Nowhere": there is no such label)");
        }
        return lines;
    };
    EXPECT_THAT(ErrorsOf("one"), UnorderedElementsAreArray(linesFor("one", {2})));
    EXPECT_THAT(ErrorsOf("three"), UnorderedElementsAreArray(linesFor("three", {2, 4, 6})));
    const Pdf three = Printed("three");
    // Pages count from 0 here. Even ones hold the filled label, and odd ones the frame that is no
    // label, where "fixed" has to stay although the job sent "Lee" for it.
    for (int32_t page = 0; page < 6; ++page) EXPECT_EQ(three.Text(page), page % 2 == 0 ? "Kim" : "fixed") << page;
}

TEST_F(WhatPrints, ALabelFontThatIsNotInstalledIsNoErrorOfTheJob) {
    // Whether a label's name reaches the page, as the one beside it may, is measured in the label font.
    const std::string adorned = R"("adornments": ["0x1bf409"], )";
    // The second label lies between 92 and 110 mm, beyond the page's width of 90, and the job
    // sends no value for it. Only its name could come near the page.
    const std::string items = R"({"uid": 20, "bounds": ["5mm", "5mm", "85mm", "20mm"], "text": "Sample", )" + adorned +
                              Labelled("Name") + R"(}, {"uid": 21, "bounds": ["92mm", "5mm", "110mm", "20mm"], )" +
                              adorned + Labelled("Beside") + "}";
    DropTemplateJob("adorned", items, TextValue(20, "Name", "Kim"));
    RunHost();

    EXPECT_THAT(Printed("adorned").Text(), StartsWith("Kim"));
    // A missing label font may not become an error of the job, since the customer's own text
    // prints without it.
    EXPECT_THAT(ErrorsOf("adorned"), IsEmpty());
}

}  // namespace
