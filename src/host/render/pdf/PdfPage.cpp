#include "host/render/pdf/PdfPage.h"

#include <algorithm>
#include <charconv>

#include "host/render/QRSymbol.h"

namespace host {
namespace {

/// The rectangles of a code lie on whole modules, and a code has hundreds of them: each goes in with one append, as
/// the numbers of the text would be written.
void AppendRectangle(PdfText& content, const PMRect& box) {
    char text[64];
    char* end = text;
    for (const PMReal number : {box.left, box.top, box.Width(), box.Height()}) {
        end = std::to_chars(end, std::end(text), static_cast<int32_t>(number)).ptr;
        *end++ = ' ';
    }
    constexpr std::string_view kOperator = "re\n";
    end = std::copy(kOperator.begin(), kOperator.end(), end);
    content << std::string_view(text, end);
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
