// The one page loop of all finishing marks, and what they are drawn with.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "api/ProductParts.h"
#include "host/document/Document.h"
#include "host/document/Frame.h"

namespace corvane {

/// Fails, changing nothing, where the document has no room for the marks.
using Builder = Status (*)(IDocument& document, const PostPressMetaData& request);

/// In points; about 0.2 mm.
constexpr PMReal kMarkLineWeight = 0.566;

/// The middles of `count` lines of that weight that leave equal spaces in the stretch. There is at least one, and at
/// most as many as the stretch holds side by side.
std::vector<PMReal> DividingLines(PMReal start, PMReal length, int64_t count);

/// A page that takes a request's marks, in its spread's coordinates. They get the swatch that is named like the
/// request, and the tags by which they are found again. Without such a swatch they get neither, nor any style.
class MarkedPage {
public:
    MarkedPage(const Page& page, int32_t spreadIndex, const Layer& layer, const Swatch* ink)
        : page_(page), spreadIndex_(spreadIndex), layer_(layer), ink_(ink) {}

    int32_t SpreadIndex() const { return spreadIndex_; }
    PMRect Bounds() const { return page_.Bounds(); }
    /// Where the left and the top margin meet.
    PMPoint MarginCorner() const;

    /// From edge to edge.
    void AddVerticalLine(PMReal x, StrokeType type) const;
    void AddHorizontalLine(PMReal y, StrokeType type) const;
    void AddHole(const PMRect& bounds) const;
    /// On the page's edges. The radii go clockwise from the top left.
    void AddOutline(const std::array<PMReal, 4>& cornerRadii) const;
    /// Both are empty and have no paint, but only the box is tagged as a mark.
    void AddTextBox(const PMRect& bounds) const;
    Frame& AddTextFrame(const PMRect& bounds) const;

private:
    void AddStroked(FrameShape shape, const PMRect& bounds, FrameStyle style) const;
    void AddShape(FrameShape shape, const PMRect& bounds, const FrameStyle& style) const;
    void Tag(const Frame& mark) const;
    Paint Ink() const { return ink_ ? Paint{ink_->GetUID()} : Paint(); }

    const Page& page_;
    int32_t spreadIndex_;
    const Layer& layer_;
    const Swatch* ink_;
};

/// Finds or creates the layer that the key names, lets `draw` put marks on it on every page, and locks it. What the
/// first page's marks take must fit into the document for every page, or the rest are not drawn.
Status MarkPages(IDocument& document, const char* layerKey, const PostPressMetaData& request,
                 const std::function<void(const MarkedPage& page)>& draw);

}  // namespace corvane
