/*
 * Writes a PDF to a stream while its pages are still being painted. AddPage writes a page's
 * dictionary at once, pointing ahead to a content stream whose reference it has just reserved, and
 * hands the content to a ParallelMap, whose results come back through WriteContent. Finish then
 * writes what needs all the pages: fonts and pictures, the page tree, the catalog and the trailer.
 */
#include "host/render/pdf/PdfFile.h"

namespace host {
namespace {

std::string BoxEntries(const PageBoxes& boxes) {
    PdfText text;
    for (const auto& [key, box] : {std::pair("/MediaBox", boxes.media), std::pair("/BleedBox", boxes.bleed),
                                   std::pair("/TrimBox", boxes.trim)}) {
        text << key << "[" << box.left << box.top << box.right << box.bottom << "]";
    }
    return text.Bytes();
}

}  // namespace

PdfFile::PdfFile(const PdfQuality& quality, FileStream& stream)
    : writer_(stream),
      resources_(writer_, quality),
      pageTree_(writer_.Reserve(PdfWriter::Kind::kObject)),
      contents_(FinishContent, [this](const std::string& deflated) { WriteContent(deflated); }) {}

void PdfFile::AddPage(PdfPage page) {
    // The first page needs a test of its own: its boxes could equal the default ones, and
    // boxEntries_ would stay empty.
    if (pages_.empty() || page.boxes != boxes_) {
        boxes_ = page.boxes;
        boxEntries_ = BoxEntries(boxes_);
    }
    const PdfReference content = writer_.Reserve(PdfWriter::Kind::kStream);
    PdfText dictionary;
    dictionary << "<< /Type /Page /Parent" << pageTree_ << boxEntries_ << "/Resources" << resources_.FinishPage()
               << "/Contents" << content << ">>";
    pages_.push_back(writer_.Add(dictionary.Bytes()));
    // Queued before the page is handed over, since WriteContent gives the front reference to the
    // next result. Results must therefore arrive in page order.
    unfinished_.push_back(content);
    contents_.Add(std::move(page));
}

Status PdfFile::Finish(const std::string& xmpPacket) {
    contents_.Finish();
    // An error leaves here before the page tree, catalog and trailer are written.
    if (Status embedded = resources_.EmbedAll(); !embedded) return embedded;

    PdfText tree;
    tree << "<< /Type /Pages /Count" << std::to_string(pages_.size()) << "/Kids [";
    for (const PdfReference page : pages_) tree << page;
    writer_.Add(pageTree_, (tree << "] >>").Bytes());

    // It stays uncompressed, for programs that search a file for the packet.
    const PdfReference metadata = writer_.AddStream("/Type /Metadata /Subtype /XML", xmpPacket);
    PdfText catalog;
    catalog << "<< /Type /Catalog /Pages" << pageTree_ << "/Metadata" << metadata << ">>";
    PdfText trailer;
    trailer << "/Root" << writer_.Add(catalog.Bytes());
    writer_.Finish(trailer.Bytes());
    return {};
}

void PdfFile::WriteContent(const std::string& deflated) {
    writer_.AddStream(unfinished_.front(), "/Filter /FlateDecode", deflated);
    unfinished_.pop_front();
}

}  // namespace host
