#pragma once

#include <map>

#include "host/render/PdfExport.h"
#include "support/Pictures.h"
#include "support/Process.h"

namespace support {

/// A page, or one plate of it, as pixels. Places are points from its top left corner.
struct PageImage {
    Pixel At(host::PMPoint place) const;
    /// Of a plate: how much of the area its ink covers, in percent.
    double Coverage(const host::PMRect& area) const;
    double Coverage() const;

    host::Bitmap bitmap;
    double pixelsPerInch = 72;
};

/// The share of the pixels, from 0 to 1, that differ plainly. The bitmaps must be alike in size and format.
double ShareOfDifferentPixels(const host::Bitmap& first, const host::Bitmap& second);

/// The texts of the QR codes in a picture file, in no particular order.
std::vector<std::string> ReadQRCodes(const host::IDFile& picture);

struct PdfWord {
    std::string text;
    /// From the top left corner of the sheet.
    host::PMRect box;
};

struct PdfImage {
    int32_t width = 0;
    int32_t height = 0;
    /// "gray", "rgb" or "cmyk".
    std::string color;
    /// "jpeg", or "image" for one without loss.
    std::string encoding;
};

/// A PDF file as other people's programs see it. Pages count from 0. A program that complains fails the test.
class Pdf {
public:
    /// The file must pass `qpdf --check`.
    explicit Pdf(host::IDFile file);
    /// Exports the document; without an output list, all of its pages.
    static Pdf Of(host::IDocument& document, const host::IDFile& file, host::PdfExportOptions options = {});

    const host::IDFile& File() const { return file_; }
    int32_t PageCount() const;
    /// "MediaBox", "BleedBox" or "TrimBox", as PDF has it: `top` is the lower y.
    host::PMRect Box(const std::string& name, int32_t page = 0) const;

    /// The lines in the order of drawing, each but the last with its '\n'.
    std::string Text(int32_t page = 0) const;
    std::vector<PdfWord> Words(int32_t page = 0) const;
    /// The box of the first such word, which must be there.
    host::PMRect WordBox(const std::string& word, int32_t page = 0) const;
    /// PostScript names. Each font must be an embedded subset with a map to Unicode.
    std::vector<std::string> Fonts() const;
    /// Each stored picture once, without soft masks.
    std::vector<PdfImage> Images() const;
    /// Values by "prefix:Name", with a capital as exiftool writes names; a struct's fields follow its name.
    std::map<std::string, std::string> Xmp() const;
    /// The XMP packet that exiftool finds, as it stands.
    std::string XmpPacket() const;

    /// The whole sheet, in RGB.
    PageImage Render(int32_t page = 0, double pixelsPerInch = 72) const;
    /// As a scanner reads them at 300 ppi.
    std::vector<std::string> QRCodes(int32_t page = 0) const;
    /// By ink: "Cyan", "Magenta", "Yellow", "Black" and the spot inks.
    std::map<std::string, PageImage> Plates(int32_t page = 0) const;

private:
    std::string AskAboutPage(CommandLine command, int32_t page, const CommandLine& afterFile = {}) const;
    host::IDFile RenderTo(const TemporaryFolder& folder, int32_t page, double pixelsPerInch) const;

    host::IDFile file_;
};

}  // namespace support
