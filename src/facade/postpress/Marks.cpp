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

/// Of marks `pitch` apart from `start` on: those that begin before `end`. Where the pitch is 0 they all coincide.
int64_t MarksThatFit(int64_t count, PMReal start, PMReal end, PMReal pitch) {
    const int64_t fitting = pitch > 0 ? static_cast<int64_t>(std::ceil((end - start) / pitch)) : 1;
    return std::clamp<int64_t>(fitting, 0, std::max<int64_t>(count, 0));
}

/// In points, from whole millimetres.
PMReal LengthIn(const PMString& option) {
    return FromMillimetres(std::max(option.GetAsNumber(), 0));
}

Status CreateRuleLayer(IDocument& document, const char* layerKey, const PostPressMetaData& request, StrokeType type) {
    const bool cross = request.Option1.Contains("십자");
    const bool horizontal = request.Option2.Contains("가로");
    const int64_t count = int64_t{request.Option1.GetAsNumber()} - (cross ? 1 : 0);

    return MarkPages(document, layerKey, request, [&](const MarkedPage& page) {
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

Status CreateScoringLayer(IDocument& document, const PostPressMetaData& request) {
    return CreateRuleLayer(document, kCorvanePostPressLayerForScoringStringKey, request, StrokeType::kSolid);
}

Status CreateDashRuleLayer(IDocument& document, const PostPressMetaData& request) {
    return CreateRuleLayer(document, kCorvanePostPressLayerForDashRuleStringKey, request, StrokeType::kDashed);
}

Status CreateDrillLayer(IDocument& document, const PostPressMetaData& request) {
    const int32_t count = request.Option1.GetAsNumber();
    const PMReal diameter = LengthIn(request.Option2);
    return MarkPages(document, kCorvanePostPressLayerForDrillStringKey, request, [&](const MarkedPage& page) {
        const PMPoint corner = page.MarginCorner();
        const int64_t holes = MarksThatFit(count, corner.x, page.Bounds().right, kHolePitch * diameter);
        for (int64_t hole = 0; hole < holes; ++hole) {
            page.AddHole(PMRect::At({corner.x + static_cast<PMReal>(hole) * kHolePitch * diameter, corner.y}, diameter,
                                    diameter));
        }
    });
}

Status CreateRoundingLayer(IDocument& document, const PostPressMetaData& request) {
    std::array<PMReal, 4> radii{};
    for (size_t corner = 0; corner < radii.size(); ++corner) {
        if (request.Extra & (1 << corner)) radii[corner] = LengthIn(request.Option2);
    }
    return MarkPages(document, kCorvanePostPressLayerForRoundingStringKey, request,
                     [&](const MarkedPage& page) { page.AddOutline(radii); });
}

Status CreateNumberingLayer(IDocument& document, const PostPressMetaData& request) {
    const int32_t count = request.Option2.GetAsNumber();
    return MarkPages(document, kCorvanePostPressLayerForNumberingStringKey, request, [&](const MarkedPage& page) {
        const PMPoint corner = page.MarginCorner();
        const int64_t boxes = MarksThatFit(count, corner.y, page.Bounds().bottom, kNumberBoxHeight + kNumberBoxGap);
        for (int64_t box = 0; box < boxes; ++box) {
            const PMReal top = corner.y + static_cast<PMReal>(box) * (kNumberBoxHeight + kNumberBoxGap);
            page.AddTextBox(PMRect::At({corner.x, top}, kNumberBoxWidth, kNumberBoxHeight));
        }
    });
}

Status CreateDieCuttingLayer(IDocument& document, const PostPressMetaData& request) {
    return MarkPages(document, kCorvanePostPressLayerForDieCuttingStringKey, request, DrawNothing);
}

Status CreateStampingLayer(IDocument& document, const PostPressMetaData& request) {
    return MarkPages(document, kCorvanePostPressLayerForStampingStringKey, request, DrawNothing);
}

Status CreateBlindStampingLayer(IDocument& document, const PostPressMetaData& request) {
    return MarkPages(document, kCorvanePostPressLayerForBlindStampingStringKey, request, DrawNothing);
}

}  // namespace corvane::CorvanePostPressCommand
