#include "labels/items/QRCodes.h"

#include <optional>

#include "host/app/Session.h"
#include "host/document/Frame.h"
#include "host/document/Graphic.h"
#include "labels/data/LabelTags.h"

namespace corvane {
namespace {

/// Nothing for a kind that names none.
std::optional<QRCodeKind> KindOf(const PMString& kind) {
    if (kind.Contains(u"url") || kind.Contains(u"hyperlink")) return QRCodeKind::kHyperlink;
    if (kind.Contains(u"text")) return QRCodeKind::kPlainText;
    return std::nullopt;
}

/// Null for anything but a frame that can hold a picture.
Frame* HolderOf(const UIDRef& frame) {
    auto* holder = frame.Find<Frame>();
    return holder && holder->Role() != FrameRole::kText ? holder : nullptr;
}

ErrorCode ReportPlaced(const UIDRef& frame, QRCodeKind kind, const PMString& content) {
    Frame* holder = HolderOf(frame);
    return holder ? ErrorUtils::Report(PlaceQRCode(*holder, kind, content)) : kFailure;
}

UIDRef SelectedItem() {
    const UIDList selected = GetExecutionContextSession().GetSelection().SelectedItems();
    return selected.size() == 1 ? selected.front() : UIDRef::gNull;
}

}  // namespace

ErrorCode CreateQRCodeInFrame(const UIDRef& frame, const PMString& kind, const PMString& value) {
    const std::optional<QRCodeKind> chosen = KindOf(kind);
    return chosen ? ReportPlaced(frame, *chosen, value) : kFailure;
}

ErrorCode CreateQRCodeInSelection(const PMString& kind, const PMString& content) {
    return CreateQRCodeInFrame(SelectedItem(), kind, content);
}

Status CreateQRCodeInLabel(const UIDRef& label, const PMString& value) {
    const PMString tag = GetLabelTag(label);
    PMString kind = tag;
    kind.ToLower();
    const std::optional<QRCodeKind> chosen = KindOf(kind);
    if (!chosen) {
        return Error{R"(its ")" + std::string(tag::kTag) + R"(" ")" + tag.GetUTF8String() +
                     R"(" names no kind of code: it must hold "url" or "hyperlink" for a link, or "text")"};
    }
    Frame* holder = HolderOf(label);
    if (!holder) return Error{"it is no frame for a picture"};
    const Status placed = PlaceQRCode(*holder, *chosen, value);
    return placed ? placed : Error{placed.GetError().cause};
}

namespace CorvaneCreateQRCode {

ErrorCode CreateHyperlinkQRCodeInFrame(const UIDRef& frame, const PMString& content) {
    return ReportPlaced(frame, QRCodeKind::kHyperlink, content);
}

ErrorCode CreatePlainTextQRCodeInFrame(const UIDRef& frame, const PMString& content) {
    return ReportPlaced(frame, QRCodeKind::kPlainText, content);
}

ErrorCode CreateHyperlinkQRCode(const PMString& content) {
    return CreateHyperlinkQRCodeInFrame(SelectedItem(), content);
}

ErrorCode CreatePlainTextQRCode(const PMString& content) {
    return CreatePlainTextQRCodeInFrame(SelectedItem(), content);
}

}  // namespace CorvaneCreateQRCode
}  // namespace corvane
