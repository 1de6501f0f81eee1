#include "host/render/pdf/PdfFile.h"

#include <utility>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

namespace host {
namespace {

/// The first that lets a page spell out the text of its glyphs.
constexpr char kPdfVersion[] = "1.5";

class FilePipeline final : public Pipeline {
public:
    explicit FilePipeline(FileStream& stream) : Pipeline("file", nullptr), stream_(stream) {}

    void write(const unsigned char* data, size_t size) override {
        stream_.Write({reinterpret_cast<const char*>(data), size});
    }
    void finish() override {}

private:
    FileStream& stream_;
};

PdfObject BlankPage(const PageBoxes& boxes) {
    PdfText text;
    text << "<< /Type /Page";
    for (const auto& [key, box] : {std::pair("/MediaBox", boxes.media), std::pair("/BleedBox", boxes.bleed),
                                   std::pair("/TrimBox", boxes.trim)}) {
        text << key << "[" << box.left << box.top << box.right << box.bottom << "]";
    }
    return ParseObject(text << ">>");
}

/// It stays uncompressed, for programs that search a file for the packet.
PdfObject MetadataStream(QPDF& pdf, const std::string& packet) {
    PdfObject stream = pdf.newStream(packet);
    stream.getDict().replaceKey("/Type", PdfObject::newName("/Metadata"));
    stream.getDict().replaceKey("/Subtype", PdfObject::newName("/XML"));
    return stream;
}

}  // namespace

PdfFile::PdfFile(const PdfQuality& quality) : resources_(pdf_, quality) {
    pdf_.emptyPDF();
}

void PdfFile::AddPage(PdfPage page) {
    PdfObject object = NewPageObject(page.boxes);
    object.replaceKey("/Resources", resources_.FinishPage());
    object.replaceKey("/Contents", pdf_.newStream());
    pages_.push_back(object);
    contents_.Add(std::move(page));
}

Status PdfFile::Write(const std::string& xmpPacket, FileStream& stream) {
    if (Status embedded = resources_.EmbedAll(); !embedded) return embedded;
    FinishPageTree();
    pdf_.getRoot().replaceKey("/Metadata", MetadataStream(pdf_, xmpPacket));

    FilePipeline pipeline(stream);
    QPDFWriter writer(pdf_);
    writer.setOutputPipeline(&pipeline);
    writer.setMinimumPDFVersion(kPdfVersion);
    // Every stream is already as it should be.
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_none);
    // The small objects of every page, packed and deflated together, cost a fraction of what they cost one by one.
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
    return {};
}

PdfObject PdfFile::NewPageObject(const PageBoxes& boxes) {
    if (pages_.empty() || boxes != blankBoxes_) {
        blankBoxes_ = boxes;
        blank_ = BlankPage(boxes);
        blank_.replaceKey("/Parent", pdf_.getRoot().getKey("/Pages"));
    }
    // This copy shares the boxes, which is safe since they never change, and far cheaper.
    return pdf_.makeIndirectObject(blank_.unsafeShallowCopy());
}

void PdfFile::FinishPageTree() {
    deflatedContents_ = contents_.Finish();
    auto deflated = deflatedContents_.begin();
    for (PdfObject& page : pages_) {
        // The file takes the bytes as it writes the page, which then no longer needs them.
        const auto provide = [&bytes = *deflated++](Pipeline* pipeline) {
            Assert(!bytes.empty());
            pipeline->writeString(std::exchange(bytes, {}));
            pipeline->finish();
        };
        page.getKey("/Contents").replaceStreamData(provide, PdfObject::newName("/FlateDecode"), PdfObject::newNull());
    }
    PdfObject tree = pdf_.getRoot().getKey("/Pages");
    tree.replaceKey("/Kids", PdfObject::newArray(pages_));
    tree.replaceKey("/Count", PdfObject::newInteger(Count(pages_)));
}

}  // namespace host
