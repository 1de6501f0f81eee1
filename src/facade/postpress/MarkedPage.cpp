#include "facade/postpress/MarkedPage.h"

#include <algorithm>
#include <cmath>

#include "foundation/documents/Layers.h"
#include "host/document/Footprint.h"
#include "labels/data/LabelTags.h"

namespace corvane {

std::vector<PMReal> DividingLines(PMReal start, PMReal length, int64_t count) {
    count = std::min(count, static_cast<int64_t>(std::floor(length / kMarkLineWeight)));
    std::vector<PMReal> lines(std::max<int64_t>(count, 1));
    const PMReal space = (length - static_cast<PMReal>(count) * kMarkLineWeight) / (Count(lines) + 1.0);
    for (int32_t line = 0; line < Count(lines); ++line) {
        lines[line] = start + (line + 1) * (space + kMarkLineWeight) - kMarkLineWeight / 2;
    }
    return lines;
}

PMPoint MarkedPage::MarginCorner() const {
    return Bounds().Shrunk(DocumentOf(page_).Setup().margins).LeftTop();
}

void MarkedPage::AddVerticalLine(PMReal x, StrokeType type) const {
    AddStroked(FrameShape::kLine, {x, Bounds().top, x, Bounds().bottom}, {.strokeType = type});
}

void MarkedPage::AddHorizontalLine(PMReal y, StrokeType type) const {
    AddStroked(FrameShape::kLine, {Bounds().left, y, Bounds().right, y}, {.strokeType = type});
}

void MarkedPage::AddHole(const PMRect& bounds) const {
    AddShape(FrameShape::kOval, bounds, {.fill = Ink(), .strokeWeight = 0});
}

void MarkedPage::AddOutline(const std::array<PMReal, 4>& cornerRadii) const {
    AddStroked(FrameShape::kRectangle, Bounds(), {.cornerRadii = cornerRadii});
}

void MarkedPage::AddTextBox(const PMRect& bounds) const {
    Tag(AddTextFrame(bounds));
}

Frame& MarkedPage::AddTextFrame(const PMRect& bounds) const {
    return Frame::NewTextFrame(page_.GetSpread(), layer_, bounds);
}

void MarkedPage::AddStroked(FrameShape shape, const PMRect& bounds, FrameStyle style) const {
    style.stroke = Ink();
    style.strokeWeight = kMarkLineWeight;
    AddShape(shape, bounds, style);
}

void MarkedPage::AddShape(FrameShape shape, const PMRect& bounds, const FrameStyle& style) const {
    Frame& mark = Frame::NewShape(page_.GetSpread(), layer_, shape, bounds);
    if (ink_) mark.EditStyle() = style;
    Tag(mark);
}

void MarkedPage::Tag(const Frame& mark) const {
    if (!ink_) return;
    SetPostpressItem(mark.GetUIDRef(), true);
    SetPostpressLabel(mark.GetUIDRef(), ink_->Name());
}

Status MarkPages(IDocument& document, const char* layerKey, const PostPressMetaData& request,
                 const std::function<void(const MarkedPage&)>& draw) {
    const PMString layerName = Translated(layerKey);
    const Layer& layer = CreateLayerIfMissing(document, layerName);
    const Swatch* ink = document.FindSwatch(request.Name);
    const IDataBase& database = document.GetDataBase();
    for (int32_t spread = 0; spread < Count(document.Spreads()); ++spread) {
        for (const UIDRef& page : document.Spreads()[spread].Get<Spread>().Pages()) {
            const int64_t before = database.ObjectCount();
            draw(MarkedPage(page.Get<Page>(), spread, layer, ink));
            if (page != document.Pages().front()) continue;

            const Footprint marks{.objects = database.ObjectCount() - before};
            if (Status room = CheckRoomFor(document, marks * (Count(document.Pages()) - 1)); !room) return room;
        }
    }
    SetLayersLockedByName(document, layerName, true);
    return {};
}

}  // namespace corvane
