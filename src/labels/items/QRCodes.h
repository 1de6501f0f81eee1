#pragma once

// A text that is empty, or too long for any code, fails and leaves the frame empty.

#include "api/Host.h"

namespace corvane {

/// A kind that contains "url" or "hyperlink" makes a hyperlink code, else one that contains "text" a plain-text code.
/// Any other fails, and changes nothing.
ErrorCode CreateQRCodeInFrame(const UIDRef& frame, const PMString& kind, const PMString& value);
/// The same in the one selected frame.
ErrorCode CreateQRCodeInSelection(const PMString& kind, const PMString& content);
/// The same in a QR-code label, whose tag names the kind in any letter case. The error says why and leaves the place to
/// the caller, who names the label better than by its UID.
Status CreateQRCodeInLabel(const UIDRef& label, const PMString& value);

namespace CorvaneCreateQRCode {

ErrorCode CreateHyperlinkQRCodeInFrame(const UIDRef& frame, const PMString& content);
ErrorCode CreatePlainTextQRCodeInFrame(const UIDRef& frame, const PMString& content);
ErrorCode CreateHyperlinkQRCode(const PMString& content);
ErrorCode CreatePlainTextQRCode(const PMString& content);

}  // namespace CorvaneCreateQRCode
}  // namespace corvane
