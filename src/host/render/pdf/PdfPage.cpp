#include "host/render/pdf/PdfPage.h"

#include "host/render/QRSymbol.h"

namespace host {
namespace {

void AppendRectangle(PdfText& content, const PMRect& box) {
    content << box.left << box.top << box.Width() << box.Height() << "re\n";
}

}  // namespace

std::string FinishContent(const PdfPage& page) {
    const std::string_view painted = page.content.Bytes();
    if (page.codes.empty()) return Deflate(painted);
    PdfText content;
    size_t copied = 0;
    for (const PdfPage::PendingCode& pending : page.codes) {
        content << painted.substr(copied, pending.offset - copied);
        copied = pending.offset;

        const QRSymbol symbol = QRSymbol::Of(pending.code);
        content << "q" << PMMatrix::Mapping(symbol.bounds, pending.box) << "cm\n";
        content << QRSymbol::kLight << "k";
        AppendRectangle(content, symbol.bounds);
        content << "f\n" << QRSymbol::kDark << "k";
        for (const PMRect& module : symbol.dark) AppendRectangle(content, module);
        content << "f Q\n";
    }
    content << painted.substr(copied);
    return Deflate(content.Bytes());
}

}  // namespace host
