/*
 * Writes a PDF of 250 pages with PdfWriter, then has other readers open it. References are
 * reserved before their objects exist, so each page can name its parent and its contents while
 * both are still unwritten.
 */
#include <gtest/gtest.h>

#include "host/render/pdf/PdfWriter.h"
#include "support/Pdf.h"

namespace host {
namespace {

class PdfWriterTest : public support::HostTest {};

/// Content streams come back from other threads after the dictionaries of their pages, and many pages fill several
/// object streams.
TEST_F(PdfWriterTest, ObjectsThatAreWrittenOutOfOrderAndFillSeveralObjectStreamsAreAllFoundByReaders) {
    constexpr int32_t kPages = 250;
    const IDFile file = home_ / "out.pdf";
    FileStream stream(file);
    PdfWriter writer(stream);
    // The tree comes first because it and its pages point at each other: each page names it as
    // /Parent, and its /Kids can be listed only when all pages have references.
    const PdfReference tree = writer.Reserve(PdfWriter::Kind::kObject);
    std::vector<PdfReference> pages;
    std::vector<PdfReference> contents;
    for (int32_t page = 0; page < kPages; ++page) {
        contents.push_back(writer.Reserve(PdfWriter::Kind::kStream));
        PdfText dictionary;
        dictionary << "<< /Type /Page /Parent" << tree << "/MediaBox [0 0 100 100] /Contents" << contents.back()
                   << ">>";
        pages.push_back(writer.Add(dictionary.Bytes()));
    }
    // Page 249's stream is written first and page 0's last, the reverse of the order in which they
    // were reserved.
    for (int32_t page = kPages - 1; page >= 0; --page) {
        writer.AddStream(contents[static_cast<size_t>(page)], "", "0 0 " + std::to_string(page % 100) + " 10 re f");
    }
    PdfText kids;
    kids << "<< /Type /Pages /Count" << static_cast<double>(kPages) << "/Kids [";
    for (const PdfReference page : pages) kids << page;
    writer.Add(tree, (kids << "] >>").Bytes());
    PdfText catalog;
    catalog << "/Root" << writer.Add((PdfText() << "<< /Type /Catalog /Pages" << tree << ">>").Bytes());
    writer.Finish(catalog.Bytes());
    ASSERT_TRUE(stream.Close());

    const support::Pdf pdf(file);
    EXPECT_EQ(pdf.PageCount(), kPages);
    // These are both ends, and the two neighbours where page % 100 wraps from 99 to 0.
    for (const int32_t page : {0, 99, 100, 249}) {
        const std::string object = "--show-object=" + std::to_string(contents[static_cast<size_t>(page)].number);
        EXPECT_EQ(support::OutputOf({"qpdf", object, "--filtered-stream-data", file.SystemPath()}),
                  "0 0 " + std::to_string(page % 100) + " 10 re f")
            << page;
    }
}

}  // namespace
}  // namespace host
