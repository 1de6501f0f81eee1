#include "host/render/pdf/PdfPage.h"

#include "host/render/QRSymbol.h"

namespace host {
namespace {

/// Enough for the outline of a code of a few dozen bytes.
constexpr size_t kBytesPerCode = 4096;

/// A code has hundreds of rectangles, all on whole modules.
void AppendRectangle(PdfText& content, const ModuleRectangle& modules) {
    content.Append({modules.left, modules.top, modules.width, modules.height}, "re\n");
}

}  // namespace

std::string FinishContent(const PdfPage& page) {
    const std::string_view painted = page.content.Bytes();
    if (page.codes.empty()) return Deflate(painted);
    PdfText content;
    content.Reserve(painted.size() + page.codes.size() * kBytesPerCode);
    size_t copied = 0;
    for (const PdfPage::PendingCode& pending : page.codes) {
        content << painted.substr(copied, pending.offset - copied);
        copied = pending.offset;

        const QRSymbol symbol = QRSymbol::Of(pending.code);
        content << "q" << PMMatrix::Mapping(symbol.bounds.Bounds(), pending.box) << "cm\n";
        content << QRSymbol::kLight << "k";
        AppendRectangle(content, symbol.bounds);
        content << "f\n" << QRSymbol::kDark << "k";
        for (const ModuleRectangle& modules : symbol.dark) AppendRectangle(content, modules);
        content << "f Q\n";
    }
    content << painted.substr(copied);
    return Deflate(content.Bytes());
}

}  // namespace host
