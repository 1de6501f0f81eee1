/*
 * Walks a page item with all that is nested in it and turns it into calls on a graphics port.
 * Painting recurses through groups, framed pictures and objects anchored in text, each level under
 * its own transform in a saved port state. Text is composed first and then painted line by line,
 * with its adornments in passes behind and in front of the glyphs. What cannot be shown is noted
 * on the way. A second walk only measures how far the painting spreads, and a byte string
 * describing a simple frame lets the port repeat an earlier painting instead.
 */
#include "host/render/ItemPainter.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "host/core/Limits.h"
#include "host/document/Frame.h"
#include "host/document/Link.h"
#include "host/document/Table.h"

namespace host {
namespace {

constexpr PMReal kDashPerWeight = 3;
constexpr PMReal kShortestDash = 1;

/// `user` is any object of the swatch's document.
std::optional<Ink> InkOf(const Paint& paint, const DatabaseObject& user) {
    const auto* swatch = user.Ref(paint.swatch).Find<Swatch>();
    if (!swatch) return std::nullopt;
    return Ink{swatch->GetColor(), swatch->Type() == ColorType::kSpot ? swatch->Name() : PMString(),
               std::clamp(paint.tint, 0.0, 100.0)};
}

Pen PenOf(const Frame& frame) {
    const FrameStyle& style = frame.Style();
    if (style.strokeType == StrokeType::kSolid) return {style.strokeWeight};
    // The dashes take half the way round, and the gaps the other half.
    const PMReal halfway = std::abs(frame.Bounds().Width()) + std::abs(frame.Bounds().Height());
    // A 2-point stroke gets dashes of 6 points and a 0.2-point one the minimum of 1. The last term
    // lengthens them on large frames: a dash and its gap take two lengths, so a rectangle's
    // outline holds at most kMaxDashes dashes.
    return {style.strokeWeight,
            std::max({style.strokeWeight * kDashPerWeight, kShortestDash, halfway / limits::kMaxDashes})};
}

/// In drawing order. Those of absent plug-ins are left out.
std::vector<InterfacePtr<ITextAdornment>> AdornmentsOf(const CharacterStyle& style) {
    std::vector<ClassID> bosses;
    for (const ClassID attribute : style.attributes) {
        const auto report = CreateObject<IAttrReport>(attribute);
        // Being listed in the style means that the attribute is on, so its flag, where it has one,
        // is set before it is asked for its adornments.
        if (const auto value = Query<IBoolData>(report.get())) value->Set(true);
        if (report) report->TellComposition(bosses);
    }

    std::vector<InterfacePtr<ITextAdornment>> adornments;
    for (const ClassID boss : bosses) {
        if (auto adornment = CreateObject<ITextAdornment>(boss)) adornments.push_back(std::move(adornment));
    }
    // A stable sort keeps adornments of equal priority in the order in which the attributes named
    // them.
    std::ranges::stable_sort(adornments, {}, [](const auto& adornment) { return adornment->GetDrawPriority(); });
    return adornments;
}

// The frame's position among the story's frames selects its lines, so the second frame of a story
// asks for index 1. The result is a view of the lines, not a copy.
std::span<const Line> LinesShownBy(const Frame& frame, const Story& story, const StoryLayout& layout) {
    const UIDList& frames = story.Frames();
    return layout.LinesInFrame(static_cast<int32_t>(std::ranges::find(frames, frame.GetUIDRef()) - frames.begin()));
}

// Declared ahead because WithText measures inline items with it, while it reaches WithText itself
// through FrameBounds.
PMRect PaintedBounds(PageItem& item, const PMMatrix& fromParent);

/// The bytes of values, enough to tell apart what paints differently. They go into room that the caller keeps, so
/// that telling the look of every item of a page costs no allocation.
class LookWriter {
public:
    explicit LookWriter(std::string& bytes) : bytes_(bytes) { bytes_.clear(); }

    template <class Value>
    requires std::is_arithmetic_v<Value> || std::is_enum_v<Value> LookWriter& operator<<(Value value) {
        // Values follow each other without separators, so looks compare correctly only if fields
        // are written in a fixed order. Comparison is by bytes: 0.0 and -0.0 differ, which at
        // worst means painting an item again.
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof(Value));
        return *this;
    }
    LookWriter& operator<<(const void* address) { return *this << reinterpret_cast<uintptr_t>(address); }
    LookWriter& operator<<(const PMRect& box) { return *this << box.left << box.top << box.right << box.bottom; }
    LookWriter& operator<<(const Insets& insets) {
        return *this << insets.left << insets.top << insets.right << insets.bottom;
    }
    LookWriter& operator<<(const PMMatrix& map) { return *this << map.a << map.b << map.c << map.d << map.e << map.f; }
    LookWriter& operator<<(const Paint& paint) { return *this << paint.swatch << paint.tint; }

private:
    std::string& bytes_;
};

/// A story that only this frame shows, with nothing anchored in it and all its text in the frame. Its revision
/// changes with its text and styles, and a copy shares it.
bool AddStoryLook(LookWriter& look, const Frame& frame, Story& story) {
    // Overset text is refused because showing an earlier painting skips PaintStory, which would
    // then not report it. Composing is the last test, so stories refused by the first two are not
    // composed here.
    if (story.Frames().size() != 1 || !story.Anchors().empty() || Compose(story).overset) return false;
    const TextFrameOptions& options = frame.TextOptions();
    look << 's' << story.Revision() << options.insets << options.verticalAlignment << options.autoSize;
    return true;
}

/// A picture whose file is there. The export keeps every picture that it drew, so no other can take its address.
bool AddPictureLook(LookWriter& look, const Graphic& graphic) {
    if (graphic.GetQRCode() || !graphic.Adornments().empty()) return false;
    const auto& link = graphic.GetLink().Get<Link>();
    // A missing file must go through PaintGraphic to be noted among the omissions, so it gets no
    // look.
    if (link.State() == LinkState::kMissing) return false;
    look << 'p' << link.Shown().get() << graphic.Bounds() << graphic.Transform();
    return true;
}

/// All that painting the item depends on, for a frame without adornments that paints its fill, its stroke, a
/// picture or a story of its own, and leaves nothing out; empty for any other. Swatches never change. It is written
/// into `room`.
std::string_view LookOf(PageItem& item, std::string& room) {
    const auto* frame = As<const Frame>(&item);
    if (!frame || !item.Adornments().empty() || frame->GetPathStory()) return {};
    const FrameStyle& style = frame->Style();
    LookWriter look(room);
    look << frame->Shape() << frame->Bounds() << frame->Transform() << style.fill << style.stroke << style.strokeWeight
         << style.strokeType;
    for (const PMReal radius : style.cornerRadii) look << radius;
    if (Story* story = frame->GetStory(); story && !AddStoryLook(look, *frame, *story)) return {};
    if (const Graphic* graphic = frame->GetGraphic(); graphic && !AddPictureLook(look, *graphic)) return {};
    // The view points into `room` and holds only until the next look is written there.
    return room;
}

/// Text may stand outside its frame: along a path, or where a glyph, an inline item or a table is too wide.
PMRect WithText(PMRect bounds, const Frame& frame, Story& story, const PMMatrix& map) {
    for (const Line& line : LinesShownBy(frame, story, Compose(story))) {
        for (const GlyphRun& run : line.runs) {
            // The baseline is at 0 with y downwards, so a run 40 wide with ascent 9 and descent 3
            // covers -9 to 3 in height before it is placed and mapped.
            bounds = bounds.Union(run.placement.Then(map).ApplyToBox({0, -line.ascent, run.width, line.descent}));
        }
        for (const PlacedObject& placed : line.objects) {
            // Cells are already in the frame's coordinates, so unlike an inline item they take no
            // placement.
            for (const PMRect& cell : placed.cells) bounds = bounds.Union(map.ApplyToBox(cell));
            if (auto* item = placed.object.Find<PageItem>()) {
                bounds = bounds.Union(PaintedBounds(*item, placed.placement.Then(map)));
            }
        }
    }
    return bounds;
}

PMRect FrameBounds(const Frame& frame, const PMMatrix& map) {
    if (Story* story = frame.GetStory()) Compose(*story);
    // Half of a stroke lies outside the outline: a weight of 4 adds 2 on each side. Without a
    // swatch nothing is stroked, whatever the weight.
    const PMReal overhang = frame.Style().stroke.swatch == kInvalidUID ? 0 : frame.Style().strokeWeight / 2;
    // A line's bounds may be inside out, which any mapping puts right.
    const PMRect box = PMMatrix().ApplyToBox(frame.Bounds());
    // The box grows before it is mapped, so the overhang is scaled and turned along with the
    // frame.
    PMRect bounds = map.ApplyToBox(box.Grown({overhang, overhang, overhang, overhang}));
    for (Story* story : {frame.GetStory(), frame.GetPathStory()}) {
        if (story) bounds = WithText(bounds, frame, *story, map);
    }
    return bounds;
}

// Gives the bounds in the coordinates that `fromParent` leads to, adding up the transforms on the
// way down. A frame's picture needs no measuring, since PaintFrame clips it to the outline.
// Adornments are told the item's own bounds, without those of a group's children.
PMRect PaintedBounds(PageItem& item, const PMMatrix& fromParent) {
    const PMMatrix map = item.Transform().Then(fromParent);
    const auto* frame = As<const Frame>(&item);
    const PMRect own = frame ? FrameBounds(*frame, map) : map.ApplyToBox(item.Bounds());

    PMRect bounds = own;
    if (const auto* group = As<const Group>(&item)) {
        for (const UIDRef& child : group->Children()) bounds = bounds.Union(PaintedBounds(child.Get<PageItem>(), map));
    }
    for (const ClassID boss : item.Adornments()) {
        if (const auto adornment = CreateObject<IAdornmentShape>(boss)) {
            bounds = bounds.Union(adornment->GetPaintedAdornmentBounds(item, own, map));
        }
    }
    return bounds;
}

}  // namespace

bool Reaches(PageItem& item, const PMRect& area) {
    // The plain bounds are tried first, so the walk through text, children and adornments runs
    // only when they miss the area.
    return item.BoundsInParent().Meets(area) || PaintedBounds(item, {}).Meets(area);
}

void ItemPainter::PaintItem(PageItem& item) {
    const auto* frame = As<const Frame>(&item);
    // Composing may resize the frame, so it comes before anything that depends on the bounds.
    if (Story* story = frame ? frame->GetStory() : nullptr) Compose(*story);

    // Undoes the transform at the end, so that the next sibling starts from the parent's
    // coordinates again.
    const SavedPortState saved(port_);
    port_.Transform(item.Transform());
    PaintAdornments(item, IAdornmentShape::DrawOrder::kBehindItem);
    if (frame) {
        PaintFrame(*frame);
    } else if (const auto* group = As<const Group>(&item)) {
        for (const UIDRef& child : group->Children()) PaintItem(child.Get<PageItem>());
    } else {
        // An item that is no frame, group or graphic makes this cast throw.
        PaintGraphic(dynamic_cast<const Graphic&>(item));
    }
    PaintAdornments(item, IAdornmentShape::DrawOrder::kInFrontOfItem);
}

void ItemPainter::PaintTopLevelItem(PageItem& item) {
    // The look lies in `look_`, which the next top-level item overwrites, so a port that wants to
    // remember it has to copy the bytes.
    if (!port_.ShowAgain(LookOf(item, look_))) PaintItem(item);
}

void ItemPainter::PaintAdornments(PageItem& item, IAdornmentShape::DrawOrder order) {
    for (const ClassID boss : item.Adornments()) {
        const auto adornment = CreateObject<IAdornmentShape>(boss);
        // Each adornment belongs to one of the two passes that PaintItem makes; one that cannot be
        // created is passed over in both.
        if (!adornment || adornment->GetDrawOrder() != order) continue;
        const SavedPortState saved(port_);
        adornment->DrawAdornment(item, order, port_, mode_);
    }
}

// Later steps cover earlier ones: fill, picture, text, then the stroke on top. A line has no
// inside, so its fill is ignored.
void ItemPainter::PaintFrame(const Frame& frame) {
    const FrameStyle& style = frame.Style();
    if (const auto ink = InkOf(style.fill, frame); ink && frame.Shape() != FrameShape::kLine) {
        port_.Fill(frame.Outline(), *ink);
    }
    if (Graphic* graphic = frame.GetGraphic()) {
        // Confines the clip to the picture; without it, text and the outer half of the stroke
        // would be cut off at the outline.
        const SavedPortState saved(port_);
        port_.Clip(frame.Outline());
        PaintItem(*graphic);
    }
    for (Story* story : {frame.GetStory(), frame.GetPathStory()}) {
        if (story) PaintStory(*story, frame);
    }
    if (const auto ink = InkOf(style.stroke, frame); ink && style.strokeWeight > 0) {
        port_.Stroke(frame.Outline(), PenOf(frame), *ink);
    }
}

void ItemPainter::PaintGraphic(const Graphic& graphic) {
    if (const QRCode* code = graphic.GetQRCode()) return port_.DrawQRCode(*code, graphic.Bounds());

    const auto& link = graphic.GetLink().Get<Link>();
    // Noting the missing file does not end the painting: if the link still has a picture to show,
    // it is drawn as well.
    if (link.State() == LinkState::kMissing) omissions_.missingFiles.push_back(link.File());
    if (const auto picture = link.Shown()) port_.DrawPicture(picture, graphic.Bounds());
}

void ItemPainter::PaintStory(Story& story, const Frame& frame) {
    const StoryLayout& layout = Compose(story);
    // Only the story's last frame reports overset text, so a story running through three frames is
    // not reported three times.
    if (layout.overset && story.Frames().back() == frame.GetUIDRef()) {
        omissions_.oversetFrames.push_back(frame.GetUIDRef());
    }
    for (const Line& line : LinesShownBy(frame, story, layout)) PaintLine(story, line);
}

// Each pass takes in the whole line before the next begins, so an adornment behind one run also
// stays behind the glyphs of its neighbours.
void ItemPainter::PaintLine(const Story& story, const Line& line) {
    PaintTextAdornments(story, line, Side::kBehindGlyphs);
    for (const GlyphRun& run : line.runs) {
        // The style at the run's first character colours all of the run, so a run must not span a
        // change of colour. A run without ink shows no glyphs but keeps its adornments.
        if (const auto ink = InkOf(story.CharacterRuns().At(run.start).color, story)) {
            port_.ShowGlyphs(run, story.Text(), *ink);
        }
    }
    for (const PlacedObject& placed : line.objects) PaintAnchored(placed);
    PaintTextAdornments(story, line, Side::kInFrontOfGlyphs);
}

void ItemPainter::PaintTextAdornments(const Story& story, const Line& line, Side side) {
    for (const GlyphRun& run : line.runs) {
        for (const auto& adornment : AdornmentsOf(story.CharacterRuns().At(run.start))) {
            // The sign of the priority picks the pass: -1 is drawn behind the glyphs, 0 and above
            // in front.
            if ((adornment->GetDrawPriority() < 0) != (side == Side::kBehindGlyphs)) continue;
            const SavedPortState saved(port_);
            port_.Transform(run.placement);
            adornment->Draw(port_, run, line);
        }
    }
}

void ItemPainter::PaintAnchored(const PlacedObject& placed) {
    // Returns before any transform is set, because the cells are in the same coordinates as the
    // line.
    if (const auto* table = placed.object.Find<Table>()) return PaintTable(*table, placed.cells);

    const SavedPortState saved(port_);
    port_.Transform(placed.placement);
    PaintItem(placed.object.Get<PageItem>());
}

void ItemPainter::PaintTable(const Table& table, std::span<const PMRect> cells) {
    for (size_t index = 0; index < cells.size(); ++index) {
        auto& story = table.Cells().at(index).Get<Story>();
        const SavedPortState saved(port_);
        // A cell's story is laid out from its own origin, so a cell at left 100 and top 40 has its
        // text moved by that much.
        port_.Transform(PMMatrix::Translation(cells[index].left, cells[index].top));
        for (const Line& line : Compose(story).lines) PaintLine(story, line);
    }

    const TableFormat& format = table.Format();
    if (const auto ink = InkOf(format.stroke, table); ink && format.strokeWeight > 0) {
        // Borders come after the text of all the cells, so no cell's text covers them, and outside
        // the cells' saved states, where the rectangles apply unshifted.
        for (const PMRect& cell : cells) port_.Stroke(Path::Rectangle(cell), {format.strokeWeight}, *ink);
    }
}

}  // namespace host
