/*
 * Works out the transforms that fit a graphic and its frame to each other, and checks a QR code's
 * text before the code is placed. Fit picks a target box with FittedBox and maps the graphic's own
 * bounds onto it. PlaceQRCode drops the old graphic, puts in a code with unit bounds and leaves
 * its size to Fit.
 */
#include "host/document/Graphic.h"

#include <algorithm>

#include "host/document/Frame.h"

namespace host {
namespace {

/// What the largest symbol holds in byte mode at level M, beside the notice of its character set.
constexpr size_t kQRCodeCapacity = 2330;

PMRect CenteredIn(const PMRect& box, PMReal width, PMReal height) {
    const PMPoint center = box.Center();
    return PMRect::At({center.x - width / 2, center.y - height / 2}, width, height);
}

PMRect FittedBox(const Graphic& graphic, const PMRect& frame, Fitting fitting) {
    if (fitting == Fitting::kContentToFrame) return frame;
    if (fitting == Fitting::kCenter) {
        const PMRect current = graphic.BoundsInParent();
        return CenteredIn(frame, current.Width(), current.Height());
    }
    const PMRect natural = graphic.Bounds();
    // A 200 x 100 graphic in a 100 x 100 frame gives the ratios 0.5 and 1. The smaller shows all
    // of it at 100 x 50, the larger covers the frame at 200 x 100.
    const auto [fitScale, fillScale] =
        std::minmax({frame.Width() / natural.Width(), frame.Height() / natural.Height()});
    const PMReal scale = fitting == Fitting::kProportionally ? fitScale : fillScale;
    return CenteredIn(frame, natural.Width() * scale, natural.Height() * scale);
}

}  // namespace

Result<QRCode> QRCode::For(QRCodeKind kind, const WideString& text) {
    QRCode code{kind, text.GetUTF8String()};
    if (code.text.empty()) return Error{"a QR code needs a text"};
    // The limit counts UTF-8 bytes, not characters: 1165 characters of two bytes each just fit.
    if (code.text.size() > kQRCodeCapacity) {
        return Error{"a QR code holds at most " + std::to_string(kQRCodeCapacity) + " bytes, and its text has " +
                     std::to_string(code.text.size())};
    }
    return code;
}

UIDRef Graphic::GetLink() const {
    const UID* link = std::get_if<UID>(&source_);
    return link ? Ref(*link) : UIDRef::gNull;
}

Frame& Graphic::GetFrame() const {
    return Parent().Get<Frame>();
}

void Fit(Frame& frame, Fitting fitting) {
    Graphic* graphic = frame.GetGraphic();
    if (!graphic) return;
    if (fitting == Fitting::kFrameToContent) return frame.SetBounds(graphic->BoundsInParent());

    const PMMatrix fitted = PMMatrix::Mapping(graphic->Bounds(), FittedBox(*graphic, frame.Bounds(), fitting));
    // A frame without width or height gives a map that SetTransform would assert on, so the
    // graphic keeps its old one.
    if (fitted.IsInvertible()) graphic->SetTransform(fitted);
}

Status PlaceQRCode(Frame& frame, QRCodeKind kind, const WideString& text) {
    if (Graphic* old = frame.GetGraphic()) old->Delete();
    auto code = QRCode::For(kind, text);
    if (!code) return code.GetError().At("frame " + std::to_string(ToNumber(frame.GetUID())));

    // The unit square only sets the proportions: Fit makes it 20 x 20 in a 30 x 20 frame.
    frame.SetGraphic(frame.GetDataBase().New<Graphic>(std::move(*code), PMRect{0, 0, 1, 1}));
    Fit(frame, Fitting::kProportionally);
    return {};
}

}  // namespace host
