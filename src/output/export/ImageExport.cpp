#include "output/export/ImageExport.h"

#include "host/render/Snapshot.h"
#include "labels/items/ItemGeometry.h"

namespace corvane {
namespace {

constexpr double kScreenPixelsPerInch = 72;
constexpr double kFinePixelsPerInch = 300;

using Encoder = Status (Snapshot::*)(const IDFile&) const;

double PreviewResolution(const IDocument& document) {
    return IsSmallPage(document) ? kFinePixelsPerInch : kScreenPixelsPerInch;
}

ErrorCode ExportFirstSpread(IDocument& document, const IDFile& file, Encoder encode, const SnapshotOptions& options) {
    const auto snapshot = Snapshot::Draw(document.Spreads().front().Get<Spread>(), options);
    return ErrorUtils::Report(snapshot ? ((*snapshot).*encode)(file) : snapshot.GetError().In(file.SystemPath()));
}

}  // namespace

ErrorCode ExportJPEGPreview(IDocument& document, const IDFile& file) {
    return ExportFirstSpread(document, file, &Snapshot::ExportImageToJPEG,
                             {.pixelsPerInch = PreviewResolution(document)});
}

ErrorCode ExportFirstSpreadPNG(IDocument& document, const IDFile& file) {
    return ExportFirstSpread(document, file, &Snapshot::ExportImageToPNG,
                             {.pixelsPerInch = PreviewResolution(document), .background = Background::kTransparent});
}

ErrorCode ExportThumbnailJPEG(IDocument& document, const IDFile& file) {
    return ExportFirstSpread(document, file, &Snapshot::ExportImageToJPEG,
                             {.scale = 0.5, .pixelsPerInch = kScreenPixelsPerInch});
}

}  // namespace corvane
