#pragma once

#include "host/render/GraphicsPort.h"
#include "host/render/pdf/PdfPage.h"

namespace host {

class PdfResources;

/// Paints one page of a PDF.
class PdfPort final : public IGraphicsPort {
public:
    /// The port starts out in the coordinates of the boxes.
    PdfPort(PdfResources& resources, const PageBoxes& boxes);

    void Save() override;
    void Restore() override;
    void Transform(const PMMatrix& map) override;
    void Clip(const Path& path) override;
    void Fill(const Path& path, const Ink& ink) override;
    void Stroke(const Path& path, const Pen& pen, const Ink& ink) override;
    void ShowGlyphs(const GlyphRun& run, const WideString& text, const Ink& ink) override;
    void DrawPicture(const std::shared_ptr<const Picture>& picture, const PMRect& box) override;
    void DrawQRCode(const QRCode& code, const PMRect& box) override;
    bool ShowAgain(std::string_view look) override;

    PdfPage Finish() && { return std::move(page_); }

private:
    struct InkOperators;

    void SetInk(const Ink& ink, const InkOperators& operators);
    /// Draws the item that has just ended from a form, when an earlier page showed it too.
    void ShareItem();

    PdfResources& resources_;
    PdfPage page_;
    /// The saved transforms, and last the current one.
    std::vector<PMMatrix> transforms_{PMMatrix()};
    /// Where the content of the item being painted begins.
    size_t itemStart_ = 0;
    /// Of the item being painted, if it can be told.
    std::string look_;
};

}  // namespace host
