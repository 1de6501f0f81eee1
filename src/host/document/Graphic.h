#pragma once

#include <variant>

#include "host/document/PageItem.h"

namespace host {

class Frame;

enum class QRCodeKind { kPlainText, kHyperlink };

/// The text is encoded as it stands, in UTF-8, at error correction level M. It is never empty, and always fits.
struct QRCode {
    QRCodeKind kind = QRCodeKind::kPlainText;
    std::string text;

    /// Refuses a text that no code can hold.
    static Result<QRCode> For(QRCodeKind kind, const WideString& text);
};

/// What a graphic frame holds: the picture of a Link, or a QR code with its quiet zone. It fills its bounds, and the
/// frame clips it.
class Graphic final : public ItemWithOwnTransform {
public:
    static constexpr ClassID kBossClass = kGraphicBoss;

    /// A link's UID, or the code.
    using Source = std::variant<UID, QRCode>;

    /// `bounds` must have an area.
    Graphic(const UIDRef& self, Source source, const PMRect& bounds)
        : ItemWithOwnTransform(kBossClass, self), source_(std::move(source)), bounds_(bounds) {}

    const Source& GetSource() const { return source_; }
    /// Null for a QR code, and for a picture, in turn.
    UIDRef GetLink() const;
    const QRCode* GetQRCode() const { return std::get_if<QRCode>(&source_); }

    PMRect Bounds() const override { return bounds_; }
    Frame& GetFrame() const;

private:
    void DeleteContents() override {}

    Source source_;
    PMRect bounds_;
};

enum class Fitting { kContentToFrame, kFrameToContent, kCenter, kProportionally, kFillProportionally };

/// Fits a frame and its graphic to each other; the two proportional ways also centre. Nothing happens to a frame that
/// holds no graphic or has no area.
void Fit(Frame& frame, Fitting fitting);

/// Puts the largest code that fits into the middle of the frame, which must not be a text frame. The frame's old
/// graphic goes even when the text is refused: no code is better than somebody else's.
Status PlaceQRCode(Frame& frame, QRCodeKind kind, const WideString& text);

}  // namespace host
