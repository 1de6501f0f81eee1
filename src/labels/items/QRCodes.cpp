#include "labels/items/QRCodes.h"

#include "host/app/Session.h"
#include "host/document/Frame.h"
#include "host/document/Graphic.h"
#include "labels/data/LabelTags.h"

namespace corvane {
namespace {

ErrorCode PlaceCode(const UIDRef& frame, QRCodeKind kind, const PMString& content) {
    auto* holder = frame.Find<Frame>();
    if (!holder || holder->Role() == FrameRole::kText) return kFailure;
    return ErrorUtils::Report(PlaceQRCode(*holder, kind, content));
}

UIDRef SelectedItem() {
    const UIDList selected = GetExecutionContextSession().GetSelection().SelectedItems();
    return selected.size() == 1 ? selected.front() : UIDRef::gNull;
}

}  // namespace

ErrorCode CreateQRCodeInFrame(const UIDRef& frame, const PMString& kind, const PMString& value) {
    using namespace CorvaneCreateQRCode;
    if (kind.Contains(u"url") || kind.Contains(u"hyperlink")) return CreateHyperlinkQRCodeInFrame(frame, value);
    return kind.Contains(u"text") ? CreatePlainTextQRCodeInFrame(frame, value) : kFailure;
}

ErrorCode CreateQRCodeInSelection(const PMString& kind, const PMString& content) {
    return CreateQRCodeInFrame(SelectedItem(), kind, content);
}

ErrorCode CreateQRCodeInLabel(const UIDRef& label, const PMString& value) {
    PMString kind = GetLabelTag(label);
    kind.ToLower();
    return CreateQRCodeInFrame(label, kind, value);
}

namespace CorvaneCreateQRCode {

ErrorCode CreateHyperlinkQRCodeInFrame(const UIDRef& frame, const PMString& content) {
    return PlaceCode(frame, QRCodeKind::kHyperlink, content);
}

ErrorCode CreatePlainTextQRCodeInFrame(const UIDRef& frame, const PMString& content) {
    return PlaceCode(frame, QRCodeKind::kPlainText, content);
}

ErrorCode CreateHyperlinkQRCode(const PMString& content) {
    return CreateHyperlinkQRCodeInFrame(SelectedItem(), content);
}

ErrorCode CreatePlainTextQRCode(const PMString& content) {
    return CreatePlainTextQRCodeInFrame(SelectedItem(), content);
}

}  // namespace CorvaneCreateQRCode
}  // namespace corvane
