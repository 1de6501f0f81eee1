#pragma once

#include "host/core/Path.h"
#include "host/document/PageItem.h"
#include "host/document/Swatch.h"

namespace host {

class Graphic;
class Layer;
class Spread;
class Story;

enum class FrameShape { kRectangle, kOval, kLine };

/// What a frame is there for. A plain shape is for nothing but its own fill and stroke.
enum class FrameRole { kPlainShape, kGraphic, kText };

enum class StrokeType { kSolid, kDashed };

struct FrameStyle {
    Paint fill;
    Paint stroke;
    PMReal strokeWeight = 1;
    StrokeType strokeType = StrokeType::kSolid;
    /// A rectangle's, clockwise from the top left.
    std::array<PMReal, 4> cornerRadii{};

    bool operator==(const FrameStyle&) const = default;
};

enum class VerticalAlignment { kTop, kCenter };

/// A frame that sizes its width breaks no lines but where the text does, and is as wide as the longest.
enum class AutoSize { kOff, kWidth };

struct TextFrameOptions {
    Insets insets;
    VerticalAlignment verticalAlignment = VerticalAlignment::kTop;
    AutoSize autoSize = AutoSize::kOff;

    bool operator==(const TextFrameOptions&) const = default;
};

/// A rectangle, oval or line. It may hold a graphic or show a story, and besides that carry text along its outline.
class Frame final : public PageItem {
public:
    static constexpr ClassID kBossClass = kFrameBoss;

    /// A plain shape without paint or parent. A line runs from (left, top) to (right, bottom), in whatever direction.
    Frame(const UIDRef& self, FrameShape shape, const PMRect& bounds)
        : PageItem(kBossClass, self), look_(Look{.shape = shape, .bounds = bounds}) {}
    /// A plain shape without parent that looks like `original`, and shares that with it until either changes.
    Frame(const UIDRef& self, const Frame& original) : PageItem(kBossClass, self), look_(original.look_) {}

    /// New top-level items, with bounds in the spread's coordinates. A plain shape starts with a black stroke.
    static Frame& NewShape(Spread& spread, const Layer& layer, FrameShape shape, const PMRect& bounds);
    static Frame& NewGraphicFrame(Spread& spread, const Layer& layer, const PMRect& bounds);
    static Frame& NewTextFrame(Spread& spread, const Layer& layer, const PMRect& bounds);

    FrameShape Shape() const { return look_->shape; }
    PMRect Bounds() const override { return look_->bounds; }
    const PMMatrix& Transform() const override { return look_->transform; }
    void SetBounds(const PMRect& bounds) { look_.Edit(*this).bounds = bounds; }
    Path Outline() const;

    const FrameStyle& Style() const { return look_->style; }
    FrameStyle& EditStyle() { return look_.Edit(*this).style; }

    FrameRole Role() const { return contents_->role; }

    /// The frame must not be a text frame.
    void MakeGraphicFrame();
    Graphic* GetGraphic() const;
    /// Makes this a graphic frame that holds `graphic`, which has no parent, and deletes what it held.
    void SetGraphic(Graphic& graphic);

    /// Turns a plain shape or a graphic frame into a text frame with a new, empty story.
    Story& MakeTextFrame();
    /// The story that a text frame shows; null for any other frame. Story::AppendFrame threads frames.
    Story* GetStory() const;
    const TextFrameOptions& TextOptions() const { return look_->textOptions; }
    TextFrameOptions& EditTextOptions() { return look_.Edit(*this).textOptions; }

    /// The story that runs along the outline, or null. Story::RunAlong puts one there.
    Story* GetPathStory() const;

private:
    friend class PageItem;
    friend class Story;

    /// What the copies of a frame rarely change.
    struct Look {
        /// Never changes.
        FrameShape shape = FrameShape::kRectangle;
        PMRect bounds;
        /// A copy on a spread's first page is where its original is.
        PMMatrix transform;
        FrameStyle style;
        TextFrameOptions textOptions;
    };
    struct Contents {
        FrameRole role = FrameRole::kPlainShape;
        UID graphic = kInvalidUID;
        UID story = kInvalidUID;
        UID pathStory = kInvalidUID;
    };

    void DeleteContents() override;
    PMMatrix& EditTransform() override { return look_.Edit(*this).transform; }

    Shared<Look> look_;
    Journalled<Contents> contents_;
};

}  // namespace host
