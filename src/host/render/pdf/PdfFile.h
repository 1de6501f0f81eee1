#pragma once

#include <deque>

#include "host/render/ParallelMap.h"
#include "host/render/pdf/PdfPage.h"
#include "host/render/pdf/PdfResources.h"
#include "host/render/pdf/PdfWriter.h"

namespace host {

/// A PDF in the making. Pages are painted one at a time, each on a PdfPort with these resources, and then added; a
/// page goes into the file as soon as its content is finished.
class PdfFile {
public:
    PdfFile(const PdfQuality& quality, FileStream& stream);

    PdfResources& Resources() { return resources_; }
    void AddPage(PdfPage page);

    /// Whether the bytes arrived is for the stream to tell.
    Status Finish(const std::string& xmpPacket);

private:
    void WriteContent(const std::string& deflated);

    PdfWriter writer_;
    PdfResources resources_;
    PdfReference pageTree_;
    /// Of every page, for the page tree.
    std::vector<PdfReference> pages_;
    /// The content streams of pages that are still being finished, in the order of their pages.
    std::deque<PdfReference> unfinished_;
    ParallelMap<PdfPage, std::string> contents_;
    /// The boxes of the last page, as a page's dictionary names them.
    PageBoxes boxes_;
    std::string boxEntries_;
};

}  // namespace host
