#include "host/render/pdf/PdfPage.h"

#include "host/render/QRSymbol.h"

namespace host {

std::string FinishContent(const PdfPage& page) {
    const std::string_view painted = page.content.Bytes();
    PdfText content;
    size_t copied = 0;
    for (const PdfPage::PendingCode& pending : page.codes) {
        content << painted.substr(copied, pending.offset - copied);
        copied = pending.offset;

        const QRSymbol symbol = QRSymbol::Of(pending.code);
        content << "q" << PMMatrix::Mapping(symbol.bounds, pending.box) << "cm\n";
        content << QRSymbol::kLight << "k" << Path::Rectangle(symbol.bounds) << "f\n";
        content << QRSymbol::kDark << "k" << symbol.dark << "f Q\n";
    }
    content << painted.substr(copied);
    return Deflate(content.Bytes());
}

}  // namespace host
