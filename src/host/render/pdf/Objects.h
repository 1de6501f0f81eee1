#pragma once

#include <qpdf/QPDF.hh>

#include "host/render/pdf/Syntax.h"

namespace host {

using PdfObject = QPDFObjectHandle;

inline PdfObject ParseObject(const PdfText& text) {
    return PdfObject::parse(text.Bytes());
}

/// `deflated` comes from Deflate.
inline void SetDeflatedData(PdfObject stream, const std::string& deflated) {
    stream.replaceStreamData(deflated, PdfObject::newName("/FlateDecode"), PdfObject::newNull());
}

inline PdfObject NewDeflatedStream(QPDF& pdf, std::string_view bytes) {
    PdfObject stream = pdf.newStream();
    SetDeflatedData(stream, Deflate(bytes));
    return stream;
}

}  // namespace host
