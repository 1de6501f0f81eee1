#include "facade/postpress/Marks.h"

#include <algorithm>

#include "api/StringKeys.h"
#include "facade/postpress/MarkedPage.h"

namespace corvane::CorvanePostPressCommand {
namespace {

/// From one hole to the next, in diameters.
constexpr PMReal kHolePitch = 1.5;

/// 10 by 3 mm, and 1.5 mm apart.
constexpr PMReal kNumberBoxWidth = 28.3465;
constexpr PMReal kNumberBoxHeight = 8.50395;
constexpr PMReal kNumberBoxGap = 4.251975;

/// In points, from whole millimetres.
PMReal LengthIn(const PMString& option) {
    return FromMillimetres(std::max(option.GetAsNumber(), 0));
}

void CreateRuleLayer(IDocument& document, const char* layerKey, const PostPressMetaData& request, StrokeType type) {
    const bool cross = request.Option1.Contains("십자");
    const bool horizontal = request.Option2.Contains("가로");
    const int64_t count = int64_t{request.Option1.GetAsNumber()} - (cross ? 1 : 0);

    MarkPages(document, layerKey, request, [&](const MarkedPage& page) {
        const PMRect bounds = page.Bounds();
        if (cross || !horizontal) {
            for (const PMReal x : DividingLines(bounds.left, bounds.Width(), count)) page.AddVerticalLine(x, type);
        }
        if (cross || horizontal) {
            for (const PMReal y : DividingLines(bounds.top, bounds.Height(), count)) page.AddHorizontalLine(y, type);
        }
    });
}

void DrawNothing(const MarkedPage&) {}

}  // namespace

void CreateScoringLayer(IDocument& document, const PostPressMetaData& request) {
    CreateRuleLayer(document, kCorvanePostPressLayerForScoringStringKey, request, StrokeType::kSolid);
}

void CreateDashRuleLayer(IDocument& document, const PostPressMetaData& request) {
    CreateRuleLayer(document, kCorvanePostPressLayerForDashRuleStringKey, request, StrokeType::kDashed);
}

void CreateDrillLayer(IDocument& document, const PostPressMetaData& request) {
    const int32_t count = request.Option1.GetAsNumber();
    const PMReal diameter = LengthIn(request.Option2);
    MarkPages(document, kCorvanePostPressLayerForDrillStringKey, request, [&](const MarkedPage& page) {
        const PMPoint corner = page.MarginCorner();
        for (int32_t hole = 0; hole < count; ++hole) {
            page.AddHole(PMRect::At({corner.x + hole * kHolePitch * diameter, corner.y}, diameter, diameter));
        }
    });
}

void CreateRoundingLayer(IDocument& document, const PostPressMetaData& request) {
    std::array<PMReal, 4> radii{};
    for (size_t corner = 0; corner < radii.size(); ++corner) {
        if (request.Extra & (1 << corner)) radii[corner] = LengthIn(request.Option2);
    }
    MarkPages(document, kCorvanePostPressLayerForRoundingStringKey, request,
              [&](const MarkedPage& page) { page.AddOutline(radii); });
}

void CreateNumberingLayer(IDocument& document, const PostPressMetaData& request) {
    const int32_t count = request.Option2.GetAsNumber();
    MarkPages(document, kCorvanePostPressLayerForNumberingStringKey, request, [&](const MarkedPage& page) {
        const PMPoint corner = page.MarginCorner();
        for (int32_t box = 0; box < count; ++box) {
            const PMReal top = corner.y + box * (kNumberBoxHeight + kNumberBoxGap);
            page.AddTextBox(PMRect::At({corner.x, top}, kNumberBoxWidth, kNumberBoxHeight));
        }
    });
}

void CreateDieCuttingLayer(IDocument& document, const PostPressMetaData& request) {
    MarkPages(document, kCorvanePostPressLayerForDieCuttingStringKey, request, DrawNothing);
}

void CreateStampingLayer(IDocument& document, const PostPressMetaData& request) {
    MarkPages(document, kCorvanePostPressLayerForStampingStringKey, request, DrawNothing);
}

void CreateBlindStampingLayer(IDocument& document, const PostPressMetaData& request) {
    MarkPages(document, kCorvanePostPressLayerForBlindStampingStringKey, request, DrawNothing);
}

}  // namespace corvane::CorvanePostPressCommand
