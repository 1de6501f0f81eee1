#include "host/render/pdf/PdfPort.h"

#include <algorithm>

#include "host/render/pdf/PdfResources.h"

namespace host {

struct PdfPort::InkOperators {
    static const InkOperators kFill;
    static const InkOperators kStroke;

    std::string_view cmyk;
    std::string_view rgb;
    std::string_view space;
    std::string_view colorInSpace;
};

constexpr PdfPort::InkOperators PdfPort::InkOperators::kFill{"k", "rg", "cs", "scn"};
constexpr PdfPort::InkOperators PdfPort::InkOperators::kStroke{"K", "RG", "CS", "SCN"};

namespace {

/// The painter saves the state once for the page's clip, and then once more for each item that it paints.
constexpr size_t kItemDepth = 3;

/// PDF puts a picture's first row at the top of a unit square whose y runs upwards.
constexpr PMMatrix kFromImageSpace{1, 0, 0, -1, 0, 1};

/// Writes the glyphs of a text object, each exactly where the composer has put it.
class GlyphWriter {
public:
    GlyphWriter(PdfText& content, PdfFont& font) : content_(content), font_(font) {}

    /// Where the font's own map would give readers another text, the page spells it out.
    void ShowCluster(std::span<const Glyph> glyphs, std::u16string_view text) {
        if (glyphs.size() == 1) {
            const PdfFont::UsedGlyph& used = font_.Use(glyphs[0].id, text);
            if (used.text == text) return Show(glyphs[0], used.width);
        }
        Flush();
        content_ << "/Span << /ActualText" << u"\uFEFF" + std::u16string(text) << ">> BDC";
        for (const Glyph& glyph : glyphs) Show(glyph, font_.Use(glyph.id, {}).width);
        Flush();
        content_ << "EMC";
    }

    void Flush() {
        if (codes_.empty()) return;
        content_ << codes_ << "] TJ";
        codes_.clear();
    }

private:
    void Show(const Glyph& glyph, double width) {
        if (glyph.y != drop_) {
            Flush();
            drop_ = glyph.y;
            content_ << -drop_ << "Ts";
        }
        if (codes_.empty()) content_ << "[";
        if (const double move = std::round(glyph.x * kUnitsPerEm - pen_); move != 0) {
            if (!codes_.empty()) content_ << codes_;
            codes_.clear();
            content_ << -move;
            pen_ += move;
        }
        codes_ += static_cast<char16_t>(glyph.id);
        pen_ += width;
    }

    PdfText& content_;
    PdfFont& font_;
    /// The glyphs since the last move. While there are any, an array is open.
    std::u16string codes_;
    /// Where a reader will put the next glyph: in units along the baseline, and in ems below it.
    double pen_ = 0;
    float drop_ = 0;
};

}  // namespace

PdfPort::PdfPort(PdfResources& resources, const PageBoxes& boxes) : resources_(resources) {
    const PMMatrix toPage{1, 0, 0, -1, -boxes.media.left, boxes.media.bottom};
    page_.boxes = {toPage.ApplyToBox(boxes.trim), toPage.ApplyToBox(boxes.bleed), toPage.ApplyToBox(boxes.media)};
    Transform(toPage);
}

void PdfPort::Save() {
    transforms_.push_back(transforms_.back());
    if (transforms_.size() == kItemDepth) {
        itemStart_ = page_.content.Bytes().size();
        resources_.BeginItem();
    }
    page_.content << "q";
}

void PdfPort::Restore() {
    Assert(transforms_.size() > 1);
    transforms_.pop_back();
    page_.content << "Q\n";
    if (transforms_.size() == kItemDepth - 1) ShareItem();
}

void PdfPort::Transform(const PMMatrix& map) {
    if (map == PMMatrix()) return;
    transforms_.back() = map.Then(transforms_.back());
    page_.content << map << "cm\n";
}

void PdfPort::Clip(const Path& path) {
    page_.content << path << "W n\n";
}

void PdfPort::Fill(const Path& path, const Ink& ink) {
    SetInk(ink, InkOperators::kFill);
    page_.content << path << "f\n";
}

void PdfPort::Stroke(const Path& path, const Pen& pen, const Ink& ink) {
    SetInk(ink, InkOperators::kStroke);
    page_.content << pen.width << "w [";
    if (pen.dash > 0) page_.content << pen.dash;
    page_.content << "] 0 d" << path << "S\n";
}

void PdfPort::ShowGlyphs(const GlyphRun& run, const WideString& text, const Ink& ink) {
    if (run.glyphs.empty()) return;
    // A raised glyph changes state that outlasts the text object.
    const SavedPortState saved(*this);
    SetInk(ink, InkOperators::kFill);
    const auto font = resources_.UseFont(run.font);
    page_.content << "BT" << font.name << "1 Tf" << PMMatrix::Scaling(run.emWidth, -run.emHeight).Then(run.placement)
                  << "Tm";

    GlyphWriter writer(page_.content, font.resource);
    const std::u16string_view units = text.Units();
    for (auto first = run.glyphs.begin(), last = run.glyphs.end(); first != last;) {
        const int32_t start = first->cluster;
        const auto next = std::find_if(first, last, [&](const Glyph& glyph) { return glyph.cluster > start; });
        const int32_t end = next == last ? run.end : next->cluster;
        writer.ShowCluster({first, next}, units.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
        first = next;
    }
    writer.Flush();
    page_.content << "ET";
}

void PdfPort::DrawPicture(const std::shared_ptr<const Picture>& picture, const PMRect& box) {
    const SavedPortState saved(*this);
    Transform(kFromImageSpace.Then(PlacementIn(box, *picture)));
    const auto image = resources_.UsePicture(picture);
    image.resource.Use(transforms_.back());
    page_.content << image.name << "Do";
}

void PdfPort::DrawQRCode(const QRCode& code, const PMRect& box) {
    page_.codes.push_back({page_.content.Bytes().size(), code, box});
}

bool PdfPort::ShowAgain(std::string_view look) {
    look_.clear();
    // A master's items are painted within its sheet, which is shared as a whole.
    if (look.empty() || transforms_.size() != kItemDepth - 1) return false;
    if (const std::string* form = resources_.ReuseLook(look, transforms_.back(), page_.boxes.media)) {
        page_.content << *form << "Do\n";
        return true;
    }
    look_ = look;
    return false;
}

void PdfPort::ShareItem() {
    // A code is drawn later, on another thread, and a page has codes of its own.
    const bool holdsCode = !page_.codes.empty() && page_.codes.back().offset >= itemStart_;
    const std::string_view item = std::string_view(page_.content.Bytes()).substr(itemStart_);
    const std::string* form =
        holdsCode ? nullptr : resources_.Reuse(item, look_, transforms_.back(), page_.boxes.media);
    // Its room is kept for the next item.
    look_.clear();
    if (!form) return;
    page_.content.Truncate(itemStart_);
    page_.content << *form << "Do\n";
}

void PdfPort::SetInk(const Ink& ink, const InkOperators& operators) {
    PdfText& content = page_.content;
    const Color color = ink.color.Tinted(ink.tint);
    if (!ink.spotName.empty()) {
        content << resources_.UseColorSpace(ink) << operators.space << ink.tint / 100 << operators.colorInSpace;
    } else if (color.space == ColorSpace::kLab) {
        content << resources_.UseColorSpace(ink) << operators.space << color << operators.colorInSpace;
    } else {
        content << color << (color.space == ColorSpace::kCMYK ? operators.cmyk : operators.rgb);
    }
}

}  // namespace host
