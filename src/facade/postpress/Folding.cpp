#include "facade/postpress/Folding.h"

#include "api/StringKeys.h"
#include "facade/postpress/MarkedPage.h"
#include "foundation/documents/Documents.h"
#include "foundation/documents/Layers.h"
#include "labels/text/TextFormatting.h"

namespace corvane::CorvanePostPressCommand {
namespace {

constexpr int32_t kMaxPanels = 6;
/// The spreads that are the two sides of the sheet.
constexpr int32_t kOutside = 0;
constexpr int32_t kInside = 1;
/// Of the panel that is tucked in between the others.
constexpr PMReal kNarrowedShare = 0.97;

enum class Panels { kEqual, kOneNarrowed };
/// Whether the guides leave room for the lines between them.
enum class Guides { kTouching, kBetweenLines };

struct FoldStyle {
    int32_t panelCount;
    Panels panels;
    Guides guides;
    /// The page that each panel becomes, from left to right: on the outside, and on the inside.
    int32_t pages[2][kMaxPanels];
    /// The page that is named the back cover, page 1 then being the front cover. With 0 neither is named.
    int32_t backCover;
};

using enum Panels;
using enum Guides;
// clang-format off
constexpr FoldStyle kHalfFold       {2, kEqual,       kTouching,     {{4, 1},                {2, 3}},             0};
constexpr FoldStyle kThreePanelFold {3, kOneNarrowed, kTouching,     {{3, 6, 1},             {2, 4, 5}},          6};
constexpr FoldStyle kFourPanelFold  {4, kEqual,       kBetweenLines, {{6, 7, 8, 1},          {2, 4, 5, 3}},       8};
constexpr FoldStyle kNFold          {3, kEqual,       kBetweenLines, {{5, 6, 1},             {2, 3, 4}},          4};
constexpr FoldStyle kAccordionFold4 {4, kEqual,       kBetweenLines, {{6, 7, 8, 1},          {2, 3, 4, 5}},       6};
constexpr FoldStyle kAccordionFold5 {5, kEqual,       kBetweenLines, {{7, 8, 9, 10, 1},      {2, 3, 4, 5, 6}},    6};
constexpr FoldStyle kAccordionFold6 {6, kEqual,       kBetweenLines, {{8, 9, 10, 11, 12, 1}, {2, 3, 4, 5, 6, 7}}, 8};
// clang-format on

/// As if all were equal.
PMReal PanelWidth(const FoldStyle& style, const PMRect& page) {
    return (page.Width() - (style.panelCount - 1) * kMarkLineWeight) / style.panelCount;
}

std::vector<PMReal> FoldLines(const FoldStyle& style, const PMRect& page, int32_t side) {
    if (style.panels == kEqual) return DividingLines(page.left, page.Width(), style.panelCount - 1);
    if (side > kInside) return {};

    // The narrow panel is the left one from outside, and so the right one from inside.
    const PMReal equal = PanelWidth(style, page);
    const PMReal narrow = kNarrowedShare * equal;
    const PMReal wide = equal + (equal - narrow) / 2;
    const PMReal first = page.left + (side == kOutside ? narrow : wide) + kMarkLineWeight / 2;
    return {first, first + wide + kMarkLineWeight};
}

PMRect GuideBounds(const FoldStyle& style, const PMRect& page, int32_t panel) {
    const PMReal width = PanelWidth(style, page);
    const PMReal pitch = style.guides == kTouching ? width : width + kMarkLineWeight;
    return PMRect::At({page.left + panel * pitch, page.top}, width, page.Height());
}

PMString GuideText(const FoldStyle& style, int32_t side, int32_t panel) {
    if (side > kInside) return {};

    const int32_t page = style.pages[side][panel];
    const char* sideKey = side == kOutside ? kOuterPageForFoldingGuideStringKey : kInnerPageForFoldingGuideStringKey;
    PMString text = Translated(sideKey) + "\r" + Decimal(page) + Translated(kPageForFoldingGuideStringKey);
    if (style.backCover == 0 || (page != 1 && page != style.backCover)) return text;

    // The empty line balances the cover's, so that the page number stays level with its neighbours'.
    const char* coverKey = page == 1 ? kFrontPageForFoldingGuideStringKey : kBackPageForFoldingGuideStringKey;
    return "\r" + text + "\r" + Translated(coverKey);
}

/// In the middle of the frame, and the larger the wider that is.
void AddGuideText(Frame& frame, const PMString& text) {
    SetTextFrameIntProperty(frame, VerticalAlignment::kCenter);
    Story& story = *frame.GetStory();
    story.Insert(0, text);

    const TextRange range = TextRange::Whole(story);
    CorvaneTextFormatting formatting = ReadTextFormatting(range);
    formatting.pointSize = frame.Bounds().Width() / formatting.pointSize;
    formatting.leading = 0;  // That of the old size would run the lines into each other.
    ApplyTextFormatting(range, formatting);
    ApplySingleTextAttribute(range, Alignment::kCenter);
}

template <const FoldStyle& kStyle>
Status CreateFoldLayers(IDocument& document, const PostPressMetaData& request) {
    if (document.Pages().size() == 1) DuplicateSpreads(document, document.Pages());

    Status lines = MarkPages(document, kCorvanePostPressLayerForFoldingStringKey, request, [](const MarkedPage& page) {
        for (const PMReal x : FoldLines(kStyle, page.Bounds(), page.SpreadIndex())) {
            page.AddVerticalLine(x, StrokeType::kSolid);
        }
    });
    if (!lines) return lines;
    Status guides =
        MarkPages(document, kCorvanePostPressLayerForFoldingGuideStringKey, request, [](const MarkedPage& page) {
            for (int32_t panel = 0; panel < kStyle.panelCount; ++panel) {
                AddGuideText(page.AddTextFrame(GuideBounds(kStyle, page.Bounds(), panel)),
                             GuideText(kStyle, page.SpreadIndex(), panel));
            }
        });
    SetLayersPrintableByName(document, Translated(kCorvanePostPressLayerForFoldingGuideStringKey), false);
    return guides;
}

constexpr Builder CreateHalfFoldLayer = CreateFoldLayers<kHalfFold>;
constexpr Builder CreateThreePanelFoldLayer = CreateFoldLayers<kThreePanelFold>;
constexpr Builder CreateFourPanelFoldLayer = CreateFoldLayers<kFourPanelFold>;
constexpr Builder CreateNFoldLayer = CreateFoldLayers<kNFold>;
constexpr Builder CreateAccordionFold4Layer = CreateFoldLayers<kAccordionFold4>;
constexpr Builder CreateAccordionFold5Layer = CreateFoldLayers<kAccordionFold5>;
constexpr Builder CreateAccordionFold6Layer = CreateFoldLayers<kAccordionFold6>;

/// The first word that an option contains decides. Failing that, it must be just the word of an accordion fold.
constexpr std::pair<const char*, Builder> kFolds[] = {
    {"반접지", CreateHalfFoldLayer},
    {"3단접지", CreateThreePanelFoldLayer},
    {"4단접지", CreateFourPanelFoldLayer},
    {"N접지", CreateNFoldLayer},
};
constexpr std::pair<const char*, Builder> kAccordionFolds[] = {
    {"4단병풍접지", CreateAccordionFold4Layer},
    {"5단병풍접지", CreateAccordionFold5Layer},
    {"6단병풍접지", CreateAccordionFold6Layer},
};

}  // namespace

Status CreateFoldingLayer(IDocument& document, const PostPressMetaData& request) {
    for (const auto& [word, build] : kFolds) {
        if (request.Option1.Contains(word)) return build(document, request);
    }
    for (const auto& [word, build] : kAccordionFolds) {
        if (request.Option1 == word) return build(document, request);
    }
    return {};
}

}  // namespace corvane::CorvanePostPressCommand
