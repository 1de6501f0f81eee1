#include "labels/drawing/LabelAdornment.h"

#include "foundation/Guard.h"
#include "host/app/Session.h"
#include "host/render/ColorConversion.h"
#include "labels/color/Swatches.h"
#include "labels/data/LabelTags.h"
#include "labels/data/ModelFacade.h"

namespace corvane {
namespace {

using Position = CorvaneLabelPosition;

constexpr Color kBlack = Color::RGB(0, 0, 0);
constexpr Color kDefaultFill = Color::RGB(1, 1, 0.5);
constexpr Color kGroupFill = Color::RGB(0, 1, 0);
constexpr Color kDefaultTextColor = Color::RGB(0.99609375, 0.99609375, 0.5);
constexpr Color kDefaultCalendarTextColor = Color::RGB(0.79296875, 0.16796875, 0.5390625);
constexpr Pen kOutline{.width = 0.1};
constexpr PMReal kBaselineShift = 0.5;

/// A label's name, measured.
struct Caption {
    CorvaneLabelRecord record;
    std::shared_ptr<const Font> font;
    PMReal width;
    PMReal ascent;
    PMReal descent;
};

/// Where the name's box starts, in coordinates that are turned so that the name reads along its side.
struct Seat {
    PMReal degrees;
    PMPoint corner;
};

PMString LabelFontFamily() {
    return CurrentEnvironment().language == Language::kKorean ? "돋움" : "Arial Unicode MS";
}

std::optional<Caption> CaptionOf(const PageItem& item, const PMString& family) {
    CorvaneLabelRecord record;
    LabelFacade().ReadLabelDataOfItem(item.GetUIDRef(), record);
    if (record.name.empty() || record.size < 1) return std::nullopt;
    const auto font = FindFontOrSubstitute(DocumentOf(item), family, "Regular", IfMissing::kSubstituteSilently);
    if (!font) return std::nullopt;

    const PMReal size = record.size;
    const PMReal width = font->Shape(record.name.Units()).width;
    return Caption{record, font, width * size, font->Metrics().ascent * size, font->Metrics().descent * size};
}

std::optional<Seat> SeatOf(const Caption& caption, const PMRect& item) {
    switch (caption.record.position) {
        case Position::kTop: return Seat{0, {item.left, item.top - caption.ascent - caption.descent}};
        case Position::kBottom: return Seat{0, {item.left, item.bottom}};
        case Position::kLeft: return Seat{90, {item.top, -item.left}};
        case Position::kRight: return Seat{-90, {-item.bottom, item.right}};
        default: return std::nullopt;
    }
}

Color ColorOr(const PageItem& item, UID color, const Color& fallback) {
    const Swatch* swatch = FindSwatchForColorUID(DocumentOf(item), color);
    return swatch ? ToRGB(swatch->GetColor()) : fallback;
}

Color BoxFill(const PageItem& item, const CorvaneLabelRecord& record) {
    if (item.GetClass() == kGroupBoss) return kGroupFill;
    const Color fill = ColorOr(item, record.secondColor, kDefaultFill);
    return fill == kBlack ? kDefaultFill : fill;
}

void DrawInBox(const PageItem& item, const Caption& caption, PMPoint corner, IGraphicsPort& port) {
    const CorvaneLabelRecord& record = caption.record;
    const Path box = Path::Rectangle(PMRect::At(corner, caption.width, caption.ascent + caption.descent));
    port.Fill(box, {BoxFill(item, record)});
    port.Stroke(box, kOutline, {kBlack});
    port.ShowText(record.name, caption.font, record.size, {corner.x, corner.y + caption.ascent + kBaselineShift},
                  {ColorOr(item, record.color, kDefaultTextColor)});
}

/// One object, so that a PDF holds the icon once.
const std::shared_ptr<const Picture>& CalendarIcon() {
    static const auto icon =
        Picture::FromBytes(std::string(ObjectModel::Current().GetResource(kCorvaneCalendarIconResource)));
    return *icon;
}

void DrawOnCalendarIcon(const PageItem& item, const Caption& caption, PMPoint corner, IGraphicsPort& port) {
    const CorvaneLabelRecord& record = caption.record;
    const int32_t extraWidth = record.size / 2;
    const int32_t indent = record.size / 3;
    port.DrawPicture(CalendarIcon(), PMRect::At(corner, caption.width + extraWidth, caption.ascent + caption.descent));
    port.ShowText(record.name, caption.font, record.size, {corner.x + indent, corner.y + caption.ascent},
                  {ColorOr(item, record.color, kDefaultCalendarTextColor)});
}

void DrawLabel(const PageItem& item, IGraphicsPort& port) {
    const bool isCalendar = IsCalendarLabel(item.GetUIDRef());
    if (isCalendar && item.GetClass() != kFrameBoss) return;
    const auto caption = CaptionOf(item, isCalendar ? kDefaultFontFamily : LabelFontFamily());
    const auto seat = caption ? SeatOf(*caption, PMMatrix().ApplyToBox(item.Bounds())) : std::nullopt;
    if (!caption || !seat) return;

    const SavedPortState saved(port);
    port.Transform(PMMatrix::Rotation(seat->degrees));
    (isCalendar ? DrawOnCalendarIcon : DrawInBox)(item, *caption, seat->corner, port);
}

bool LabelsPrint() {
    bool printLabels = false;
    LabelFacade().GetLabelPrintFlag(&GetExecutionContextSession().GetWorkspace(), printLabels);
    return printLabels;
}

/// With room to spare for the calendar icon and the outline.
PMRect WithLabel(const PageItem& item, const PMRect& bounds, const PMMatrix& transform) {
    auto caption = CaptionOf(item, LabelFontFamily());
    if (!caption) return bounds;
    caption->width += caption->record.size;
    caption->descent *= 2;
    const auto seat = SeatOf(*caption, transform.Inverse().ApplyToBox(bounds));
    if (!seat) return bounds;

    const PMRect label = PMRect::At(seat->corner, caption->width, caption->ascent + caption->descent);
    return bounds.Union(PMMatrix::Rotation(seat->degrees).Then(transform).ApplyToBox(label));
}

}  // namespace

void CorvaneLabelAdornment::DrawAdornment(PageItem& item, DrawOrder order, IGraphicsPort& port, DrawMode mode) {
    Guarded(__func__, [&] {
        if (order == GetDrawOrder() && (mode == DrawMode::kScreen || LabelsPrint())) DrawLabel(item, port);
    });
}

PMRect CorvaneLabelAdornment::GetPaintedAdornmentBounds(PageItem& item, const PMRect& itemBounds,
                                                        const PMMatrix& transform) {
    return Guarded(__func__, itemBounds, [&] { return WithLabel(item, itemBounds, transform); });
}

}  // namespace corvane
