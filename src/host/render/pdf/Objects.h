#pragma once

#ifdef __clang__
#include <vector>

// A private class of qpdf's holds a vector of JSON while that class is incomplete, which Clang refuses in C++20. No
// code of ours makes or touches one, so an empty class can stand in for it.
class JSON;
template <>
class std::vector<JSON> {};
#endif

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
