/*
 * Saves documents to a file, opens them again and compares descriptions, bytes or error messages.
 * Most tests start from the feature-rich document of the base fixture, save it, open the result
 * and expect the second save to equal the first. Others feed handwritten JSON, built by the small
 * string helpers, to the reader and expect a refusal that names the damaged place. Saving and
 * reading text use the same path, so each write replaces what the one before it left there.
 */
#include <filesystem>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "RichDocument.h"
#include "host/core/Commands.h"
#include "host/core/Limits.h"
#include "host/document/Copying.h"
#include "host/document/Walk.h"
#include "host/document/file/DocumentFile.h"
#include "support/Pictures.h"
#include "support/SamplePlugIn.h"

namespace host {
namespace {

using namespace support;
using Json = nlohmann::json;

// Keeps what it opens alive until the test ends, so that tests can hold plain references into
// several opened documents at once.
class DocumentFiles : public RichDocument {
protected:
    std::string Save(const IDocument& document) {
        EXPECT_THAT(WriteDocumentFile(document, file_), Succeeds());
        return ReadFile(file_);
    }

    // The database owns the document, so it is moved into opened_ before a reference is handed
    // out. Growing the vector moves the pointers and not the databases, so earlier references stay
    // valid.
    IDocument& Open(const IDFile& file) {
        auto database = ReadDocumentFile(file);
        EXPECT_THAT(database, Succeeds());
        return opened_.emplace_back(std::move(*database))->GetRoot().Get<IDocument>();
    }

    // Hands back the result unjudged, because the callers expect many of these texts to be
    // refused.
    Result<std::unique_ptr<IDataBase>> Read(const std::string& text) {
        return ReadDocumentFile(WriteFile(file_, text));
    }

    // The file has a folder of its own, so that a test can move it together with the linked
    // pictures beside it.
    const IDFile file_ = home_ / "job/card.indd";
    std::vector<std::unique_ptr<IDataBase>> opened_;
};

// Supplies the version and page size, so that a case shows just the part it is about. The members
// follow a comma and must not be empty.
std::string With(const std::string& members) {
    return R"({"version": 1, "pageSize": [200, 100], )" + members + "}";
}

// The first layer is written before the loop, so a count of 3 gives "{}, {}, {}" with no comma
// left over.
std::string ManyLayers(int32_t count) {
    std::string layers = "{}";
    for (int32_t layer = 1; layer < count; ++layer) layers += ", {}";
    return layers;
}

std::string WithItems(const std::string& items) {
    return With(R"("spreads": [{"items": [)" + items + "]}]");
}

std::string Box(const std::string& members) {
    return R"({"bounds": [0, 0, 9, 9], )" + members + "}";
}

/// Whether each line is indented by two spaces for each object or list that it stands in.
bool IsIndentedByDepth(const std::string& text) {
    // Depth counts the brackets still open at the start of a line. A line that begins with a
    // closing bracket belongs to the level outside, so at depth 3 it is indented by 4 spaces and
    // other lines by 6.
    int64_t depth = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t indent = line.find_first_not_of(' ');
        const bool closes = indent < line.size() && (line[indent] == '}' || line[indent] == ']');
        // std::cmp_not_equal compares the unsigned indent with the signed depth by value. An empty
        // line has the indent npos and therefore fails.
        if (std::cmp_not_equal(indent, 2 * (depth - (closes ? 1 : 0)))) return false;
        bool inString = false;
        for (size_t at = indent; at < line.size(); ++at) {
            if (line[at] == '"') inString = !inString;
            // The character after a backslash is skipped, or an escaped quote would seem to end
            // the string and brackets in the text would be counted.
            if (line[at] == '\\') ++at;
            if (!inString && (line[at] == '{' || line[at] == '[')) ++depth;
            if (!inString && (line[at] == '}' || line[at] == ']')) --depth;
        }
    }
    return depth == 0;
}

// Wraps the core from the inside outwards: a depth of 2 with "[" and "]" turns "x" into "[[x]]". A
// depth of 0 returns the core as it is.
std::string Nested(int32_t depth, const std::string& opening, std::string core, const std::string& closing) {
    for (; depth > 0; --depth) core.insert(0, opening).append(closing);
    return core;
}

TEST_F(DocumentFiles, EveryFeatureSurvivesSavingAndOpening) {
    const std::string saved = Save(document_);
    const IDocument& opened = Open(file_);
    EXPECT_EQ(Describe(opened), Describe(document_));
    EXPECT_EQ(opened.Name(), "card.indd");
    // Saving the opened document must give the same bytes, which also catches differences that the
    // description does not show.
    EXPECT_EQ(Save(opened), saved);
    // Two previews, and one picture for the two embedded links.
    EXPECT_EQ(Json::parse(saved).at("pictures").size(), 3U);
}

TEST_F(DocumentFiles, AStyleThatChangesWithinACharacterDoesNotBreakIt) {
    Story& story = *builder_.Text({0, 0, 9, 9}, "a😀b").GetStory();
    // The units are a, two halves of the emoji, and b, so a style over the first 2 units ends
    // between the halves. If each run were converted to UTF-8 by itself, both halves would be
    // lost.
    story.Restyle(0, 2, [](CharacterStyle& style) { style.pointSize = 5; });
    Save(document_);
    EXPECT_EQ(Open(file_).Ref(story.GetUID()).Get<Story>().Text(), "a😀b");
}

TEST_F(DocumentFiles, EveryCharacterOfATextComesBackAsItWas) {
    std::u16string units;
    // Zero is left out. Units 1 to 0x7F cover the control characters, the quote and the backslash,
    // which JSON must escape.
    for (char16_t unit = 1; unit < 0x80; ++unit) units += unit;
    units += u"홍길동 \u2028 😀";
    const WideString text(units);
    // The first 0x7F units are all ASCII, so the two tags test a key of plain ASCII and a key that
    // goes beyond it.
    const std::string asciiKey = WideString(units.substr(0, 0x7F)).GetUTF8String();
    Frame& frame = builder_.Text({0, 0, 9, 9}, text);
    for (const std::string& key : {text.GetUTF8String(), asciiKey}) frame.SetTag(key, text);
    Save(document_);
    const auto& opened = Open(file_).Ref(frame.GetUID()).Get<Frame>();
    EXPECT_EQ(opened.GetStory()->Text(), text);
    for (const std::string& key : {text.GetUTF8String(), asciiKey}) EXPECT_EQ(opened.GetTag(key), text);
}

TEST_F(DocumentFiles, MixedChangesRollBackToTheSameBytes) {
    const std::string before = Save(document_);
    AbortableCmdSeq sequence;
    // The second round repeats the changes on the document that was rolled back, with the same
    // sequence and the same thread_ pointer, so the rollback must leave both usable.
    for (int round = 0; round < 2; ++round) {
        ASSERT_THAT(CopyPages(document_, document_.Spreads()), Succeeds());
        ASSERT_THAT(document_.ChangeSetup({.size = {300, 300}}), Succeeds());
        ASSERT_THAT(document_.EditMetadata().SetProperty("urn:a", "New", "1"), Succeeds());
        ASSERT_THAT(LinksInUse(document_)[0].Get<Link>().Embed(), Succeeds());
        document_.ActiveLayer().EditOptions().visible = false;
        document_.NewLayer({"More"});
        builder_.Shape({0, 0, 1, 1}, builder_.Spot("Silver", {}));
        ForEachItem(document_, [](PageItem& item) {
            item.SetTag("kind", "changed");
            // Not every item carries a note, so the query may come back empty.
            if (const auto note = Query<Note>(item.GetUIDRef())) note->Set("changed");
        });
        thread_->Delete(1, 5);
        thread_->FirstFrame().Delete();
        Group::Of(document_.GetPage(0).Items()).Delete();
        // Without this check the comparison after the rollback would also pass if the changes had
        // no effect on the file.
        ASSERT_NE(Save(document_), before);

        sequence.RollBack();
        ASSERT_EQ(Save(document_), before);
    }
}

// A look that copies share is written once and repeated, so what a copy changed must still be written, and so must a
// copy that stands deeper than the item that it looks like.
TEST_F(DocumentFiles, CopiesThatChangedOrStandDeeperComeBackAsTheyWere) {
    // Each edit touches another part of a frame: its bounds, style, tags, lock and the styling of
    // its story.
    const std::vector<std::function<void(Frame&)>> edits{
        [](Frame& frame) {
            frame.SetBounds({1, 2, 3, 4});
        },
        [](Frame& frame) {
            frame.EditStyle().fill = {kBlackSwatch, 40};
        },
        [](Frame& frame) { frame.SetTag("side", "inside"); },
        [](Frame& frame) { frame.SetLocked(true); },
        [](Frame& frame) { frame.GetStory()->Restyle(0, 1, [](CharacterStyle& style) { style.pointSize = 30; }); },
    };
    // A new copy of the first spread is made for each edit, so the saved file holds copies that
    // each differ from the original in one way.
    for (const auto& edit : edits) {
        const UIDList copies = *CopyPages(document_, {document_.Spreads()[0]});
        const UIDList& items = copies.at(0).Get<Spread>().Items();
        // The last edit restyles a story, so the chosen item must be a frame that has one.
        const auto isText = [](const UIDRef& item) { return item.Find<Frame>() && item.Get<Frame>().GetStory(); };
        edit(std::ranges::find_if(items, isText)->Get<Frame>());
    }
    const UIDList copies = *CopyPages(document_, document_.Spreads());
    for (const UIDRef& copy : copies) {
        // Grouping moves the items one level down while their look stays the same. Spreads whose
        // items cannot form a group are left alone.
        if (const UIDList items = copy.Get<Spread>().Items(); Group::CanBeMadeOf(items)) Group::Of(items);
    }
    const std::string saved = Save(document_);
    EXPECT_TRUE(IsIndentedByDepth(saved));
    const IDocument& opened = Open(file_);
    EXPECT_EQ(Describe(opened), Describe(document_));
    EXPECT_EQ(Save(opened), saved);
}

TEST_F(DocumentFiles, LinksMoveWithTheirFolderAndShowPreviewsWhenLeftBehind) {
    Save(document_);
    // The whole folder is renamed, so the absolute path that the picture had at saving no longer
    // exists. The link can be found just by its place relative to the document.
    std::filesystem::rename((home_ / "job").SystemPath(), (home_ / "moved").SystemPath());
    const Link& found = LinksInUse(Open(home_ / "moved/card.indd"))[0].Get<Link>();
    EXPECT_EQ(found.File(), home_ / "moved/Links/linked.png");
    EXPECT_EQ(found.State(), LinkState::kNormal);

    // Only the document is written here, with no Links folder beside it, so the link is missing
    // and shows the preview stored in the file.
    const IDFile alone = WriteFile(home_ / "alone.indd", ReadFile(home_ / "moved/card.indd"));
    const Link& lost = LinksInUse(Open(alone))[0].Get<Link>();
    EXPECT_EQ(lost.State(), LinkState::kMissing);
    EXPECT_EQ(lost.Shown()->Info().width, 512);
}

TEST_F(DocumentFiles, TheExampleOfTheManualOpens) {
    const std::string manual = ReadFile(IDFile(SOURCE_FOLDER "/docs/document-format.md"));
    // The example runs from the first line that ends in an opening brace to the fence that closes
    // its code block. Moving another such block ahead of it in the manual would make this test
    // read the wrong one.
    const size_t start = manual.find("{\n");
    WriteFile(home_ / "job/Links/logo.png", Png(QuarteredBitmap(100, 50)));
    const IDocument& card = Open(WriteFile(file_, manual.substr(start, manual.find("```", start) - start)));

    EXPECT_EQ(card.Setup().size.width, FromMillimetres(90));
    const UIDList items = card.GetPage(0).Items();
    ASSERT_EQ(items.size(), 5U);
    EXPECT_GT(items[0].GetUID(), UID{20});
    const Story& name = *card.Ref(UID{20}).Get<Frame>().GetStory();
    EXPECT_EQ(name.Text(), "홍길동\rHead of design");
    // The name takes units 0 to 2 and the paragraph end is unit 3. The larger size therefore ends
    // with the name, and the paragraph end already has 9 points.
    EXPECT_EQ(name.CharacterRuns().At(2).pointSize, 16);
    EXPECT_EQ(name.CharacterRuns().At(3).pointSize, 9);
    EXPECT_NEAR(ToMillimetres(items[3].Get<Frame>().GetGraphic()->BoundsInParent().Height()), 9, kEpsilon);
}

TEST_F(DocumentFiles, ADamagedFileIsRefusedWithThePlaceOfTheDamage) {
    // Builds a frame whose text runs on into the given thread and holds an inline frame with the
    // given UID. With 10 for both, the text would flow into a frame that stands inside that text.
    const auto threadingInline = [](const std::string& thread, const std::string& inlineUID) {
        return Box(R"("text": {"thread": [)" + thread + R"(], "content": [{"item": )" + Box(R"("uid": )" + inlineUID) +
                   "}]}");
    };
    // Opens a text that holds a table of one cell and stops inside the list of cells. The closing
    // "]}}]}" ends the cells, the table, the content entry, the content list and the text.
    const std::string table = R"({"content": [{"table": {"columnWidths": [9], "rowHeights": [9], "cells": [)";
    // Each case pairs a damaged text with words that the error must contain, mostly the path to
    // the bad value. The transform [1, 2, 2, 4, 0, 0] flattens because 1 * 4 - 2 * 2 is 0. Four
    // nested groups that each scale by 99 multiply to about 96 million. In the last case two texts
    // each hold the frame that the other flows into, so the circle shows only when both are
    // followed.
    const std::pair<std::string, const char*> cases[] = {
        {"", "card.indd: parse error at line 1"},
        {"{\n\"version\": 1,\n]", "line 3"},
        {std::string(100'000, '['), "nested too deeply"},
        {R"({"version": 2, "novelty": 0})", "version: only version 1"},
        {R"({"version": 1})", R"("pageSize" is missing)"},
        {With(R"("spreads": [])"), "at least one"},
        {With(R"("version": 1)"), "version: this key is repeated"},
        {With(R"("bleed": 1e999)"), "overflow"},
        {With(R"("bleed": "nanmm")"), "bleed: must lie between 0 and 14400"},
        {With(R"("bleed": "3 yards")"), "bleed: must be a number of points"},
        {With(R"("swatches": [{"name": "Black", "rgb": [0, 0, 0]}])"), "swatches[0].name: there is already"},
        {With(R"("swatches": [{"name": "Red", "rgb": [100, 0, 0]}])"), "rgb: a component is out of range"},
        {With(R"("pictures": ["*"])"), "pictures[0]: must be in Base64"},
        {With(R"("pictures": ["/9j/4AAQ"])"), "pictures[0]: bad JPEG"},
        {With(R"("links": [{"path": "a.png", "embedded": 0}])"), "links[0].embedded"},
        {With(R"("xmp": {"namespaces": {"a": "urn:a"}, "properties": {"a:1": ""}})"), "not a valid XML name"},
        {With(R"("spreads": [{"pages": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}])"), "pages[10]: a spread holds"},
        {With(R"("layers": [)" + ManyLayers(10'001) + "]"),
         "card.indd: layers[10000]: there are too many layers: 10001 layers, and the most is 10000 layers"},
        {With(R"("spreads": [{"pages": [{"uid": 10}, {"master": 10}]}])"), "pages[1]: its master is on no master"},
        {With(R"("masters": [{"pages": [{"uid": 10, "master": 11}, {"uid": 11, "master": 10}]}], "spreads": [{}])"),
         "masters[0].pages[0]: its masters lead in a circle"},
        {WithItems(Box(R"("fil": "Black")")), "spreads[0].items[0].fil: this key is not known"},
        {WithItems(Box(R"("fill": "Golt")")), R"(fill: there is no swatch "Golt")"},
        {WithItems(Box(R"("layer": "Top")")), "layer: there is no layer"},
        {WithItems(Box(R"("uid": 2)")), "uid: must be a whole number from 10"},
        {WithItems(Box(R"("uid": 4294967295)")), "uid: must be a whole number"},
        {WithItems(Box(R"("uid": 10, "text": {"uid": 10})")), "text.uid: the UID 10 is used twice"},
        {WithItems(Box(R"("uid": 10, "graphic": {"link": 10})")), "link: there is no link with the UID 10"},
        {WithItems(Box(R"("graphic": {"qr": ""})")), "qr: a QR code needs a text"},
        {WithItems(Box(R"("graphic": {"qr": "a", "bounds": [0, 0, 0, 1]})")), "graphic: the bounds"},
        {WithItems(Box(R"("graphic": {}, "text": "")")), "both text and a graphic"},
        {WithItems(Box(R"("data": {"0x900": [5]})")), R"(data: plug-in data "0x900" is damaged: it lacks)"},
        {WithItems(Box(R"("data": {"0x900": ["a", 5, 6]})")), R"(data: plug-in data "0x900" is damaged: it holds)"},
        {WithItems(Box(R"("data": {"0x1": [], "0x01": []})")), "an ID is repeated"},
        {WithItems(R"({"bounds": [50, 50, 10, 10]})"), "items[0]: the bounds"},
        {WithItems(Box(R"("transform": [1, 2, 2, 4, 0, 0])")), "transform: must not flatten"},
        {WithItems(Box(R"("transform": [1e-30, 0, 0, 1, 0, 0])")), "flatten"},
        {WithItems(Box(R"("transform": [1e6, 0, 0, 1, 0, 0])")), "too far"},
        {WithItems(Nested(4, R"({"type": "group", "transform": [99, 0, 0, 99, 0, 0], "items": [)", "", "]}")),
         "enlarge"},
        {WithItems(Nested(limits::kMaxNesting + 1, R"({"type": "group", "items": [)", "", "]}")), "nested more than"},
        {WithItems(Box(R"("text": )" + Nested(limits::kMaxNesting, table, "{}", "]}}]}"))), "nested"},
        {WithItems(Box(R"("text": )" + table + "]}}]}")), "table: a table needs"},
        {WithItems(Box(R"("text": {"thread": [11]})")), "thread[0]: there is no frame"},
        {WithItems(Box(R"("uid": 10, "text": {"thread": [10]})")), "thread[0]: that frame already holds"},
        {WithItems(Box(R"("pathText": {"thread": []})")), "only the text of a frame"},
        {WithItems(threadingInline("10", "10")), "within its own thread"},
        {WithItems(threadingInline("10", "11") + ", " + threadingInline("11", "10")), "within its own thread"},
    };
    // One case is 100,000 characters long, so a failure prints just the start of the text.
    for (const auto& [text, words] : cases) EXPECT_THAT(Read(text), FailsWith(words)) << text.substr(0, 300);
    // One table fewer than in the refused case above is accepted, which pins the limit from both
    // sides.
    EXPECT_THAT(Read(WithItems(Box(R"("text": )" + Nested(limits::kMaxNesting - 1, table, "{}", "]}}]}")))),
                Succeeds());
}

TEST_F(DocumentFiles, WhateverValueIsWrongTheFileIsRefusedOrCanBeCopiedAndSaved) {
    const Json sound = Json::parse(Save(document_));
    const Json wrongValues = Json::parse(R"([null, -1, 0, 12, 1e6, "", [], {}])");
    std::set<std::string> places;
    // Flattening gives a JSON pointer for each leaf. Walking up from the leaves adds the objects
    // and lists around them, and the set drops the repeats. The root is left out, because its
    // pointer is empty.
    const Json leaves = sound.flatten();
    for (const auto& leaf : leaves.items()) {
        for (Json::json_pointer place(leaf.key()); !place.empty(); place.pop_back()) places.insert(place.to_string());
    }
    // The eight wrong values are dealt out in turn, so place 9 gets the value of place 1. This
    // keeps the run to one file for each place instead of eight.
    for (size_t turn = 0; const std::string& place : places) {
        Json damaged = sound;
        damaged[Json::json_pointer(place)] = wrongValues[turn++ % wrongValues.size()];
        const auto database = Read(damaged.dump());
        // A refusal is a good outcome here, and some of the values fit the place they land in.
        // What the reader accepts must also hold up when its pages are copied and the result is
        // saved.
        if (!database) continue;
        auto& document = (*database)->GetRoot().Get<IDocument>();
        EXPECT_THAT(CopyPages(document, document.Spreads()), Succeeds()) << place;
        EXPECT_THAT(WriteDocumentFile(document, file_), Succeeds()) << place;
    }
}

TEST_F(DocumentFiles, WhatCouldNotBeOpenedAgainIsNotSaved) {
    const std::string before = Save(document_);
    Frame& frame = builder_.Shape({0, 0, 1, 1}, {});
    frame.EditStyle().strokeWeight = NAN;
    // Named as reading the file would name it.
    const int32_t index = Count(document_.Spreads().front().Get<Spread>().Items()) - 1;
    const std::string words = file_.SystemPath() + ": spreads[0].items[" + std::to_string(index) +
                              "].strokeWeight: must lie between 0 and 14400";
    EXPECT_THAT(WriteDocumentFile(document_, file_), FailsWith(words));
    // The frame is removed so that the next save fails for its own reason and not for the stroke
    // weight.
    frame.Delete();

    // Detaching leaves the frame out of the spreads without deleting it, and the writer refuses
    // it.
    thread_->FirstFrame().Detach();
    EXPECT_THAT(WriteDocumentFile(document_, file_), FailsWith("on no spread"));
    // Refused before anything else.

    for (int32_t layer = Count(document_.Layers()); layer <= limits::kMaxLayers; ++layer) document_.NewLayer({});
    // The detached frame is still there, but the error is about the layers, so their count is
    // checked before the items are written. The loop stops at one layer more than the limit, which
    // is 10001.
    EXPECT_THAT(WriteDocumentFile(document_, file_),
                FailsWith(file_.SystemPath() +
                          ": layers: there are too many layers: 10001 layers, and the most is 10000 layers"));
    // None of the refused saves may touch the file that was saved first.
    EXPECT_EQ(ReadFile(file_), before);
}

}  // namespace
}  // namespace host
