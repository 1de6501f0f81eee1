#pragma once

#include "host/core/FileStream.h"
#include "host/render/ParallelMap.h"
#include "host/render/pdf/PdfPage.h"
#include "host/render/pdf/PdfResources.h"

namespace host {

/// A PDF in the making. Pages are painted one at a time, each on a PdfPort with these resources, and then added.
class PdfFile {
public:
    explicit PdfFile(const PdfQuality& quality);

    PdfResources& Resources() { return resources_; }
    void AddPage(PdfPage page);

    /// Whether the bytes arrived is for the stream to tell.
    Status Write(const std::string& xmpPacket, FileStream& stream);

private:
    PdfObject NewPageObject(const PageBoxes& boxes);
    void FinishPageTree();

    QPDF pdf_;
    PdfResources resources_;
    std::vector<PdfObject> pages_;
    ParallelMap<PdfPage, std::string> contents_{FinishContent};
    /// Of each page, until it is written.
    std::vector<std::string> deflatedContents_;
    /// What a page with the last page's boxes starts from.
    PageBoxes blankBoxes_;
    PdfObject blank_;
};

}  // namespace host
