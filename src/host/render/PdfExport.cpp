#include "host/render/PdfExport.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "host/core/Environment.h"
#include "host/core/FileStream.h"
#include "host/core/ObjectModel.h"
#include "host/core/WorkCounts.h"
#include "host/document/Document.h"
#include "host/document/Frame.h"
#include "host/document/Walk.h"
#include "host/render/Painter.h"
#include "host/render/pdf/PdfFile.h"
#include "host/render/pdf/PdfPort.h"
#include "host/text/Layout.h"

namespace host {
namespace {

using Phase = IPDFExportSetupProvider::Phase;

constexpr PdfPreset kPresets[] = {
    {"Small size", {.maxPixelsPerInch = 150, .jpegQuality = 75}},
    {"High quality", {}},
    {"Press quality", {}},
};

/// Crop marks keep this far from the bleed.
constexpr PMReal kMarkGap = 6;
constexpr PMReal kMarkLength = 15;
constexpr Pen kMarkPen{.width = 0.25};

PMRect Around(const PMRect& box, PMReal distance) {
    return box.Grown({distance, distance, distance, distance});
}

/// In the coordinates of the pages' spread.
PageBoxes BoxesOf(const UIDList& pages, const Insets& bleed, const PdfExportOptions& options) {
    PageBoxes boxes;
    boxes.trim = pages.front().Get<Page>().Bounds().Union(pages.back().Get<Page>().Bounds());
    boxes.bleed = options.useDocumentBleed ? boxes.trim.Grown(bleed) : boxes.trim;
    boxes.media = options.cropMarks ? Around(boxes.bleed, kMarkGap + kMarkLength) : boxes.bleed;
    return boxes;
}

void PaintCropMarks(const PageBoxes& boxes, IGraphicsPort& port) {
    const PMRect inner = Around(boxes.bleed, kMarkGap);
    const PMRect& outer = boxes.media;
    // PDF keeps this name for an ink that prints on every plate.
    const Ink registration{Color::CMYK(1, 1, 1, 1), "All"};
    const auto mark = [&](PMPoint from, PMPoint to) { port.Stroke(Path::Line(from, to), kMarkPen, registration); };

    for (const PMReal x : {boxes.trim.left, boxes.trim.right}) {
        mark({x, outer.top}, {x, inner.top});
        mark({x, outer.bottom}, {x, inner.bottom});
    }
    for (const PMReal y : {boxes.trim.top, boxes.trim.bottom}) {
        mark({outer.left, y}, {inner.left, y});
        mark({outer.right, y}, {inner.right, y});
    }
}

/// Gives back the composed lines of the stories that end in the items or in what they hold, which a written page no
/// longer needs. A story that goes on to a later spread is composed again there.
void ForgetLayoutsOf(const UIDList& items) {
    for (const UIDRef& item : items) {
        ForEachItemWithin(item.Get<PageItem>(), [](PageItem& each) {
            const auto* frame = dynamic_cast<const Frame*>(&each);
            if (!frame) return;
            for (Story* story : {frame->GetStory(), frame->GetPathStory()}) {
                if (story && story->Frames().back() == frame->GetUIDRef()) ForgetLayout(*story);
            }
        });
    }
}

/// The providers of one export, who hear of its end when this goes.
class SetupProviders {
public:
    explicit SetupProviders(IDocument& document) : document_(document) {}
    SetupProviders(const SetupProviders&) = delete;
    SetupProviders& operator=(const SetupProviders&) = delete;
    ~SetupProviders() {
        for (const auto& provider : providers_) provider->HandleExportSetup(Phase::kEnd, document_, 0);
    }

    bool AllAgree(Phase phase, int32_t pageIndex = 0) const {
        return std::ranges::all_of(
            providers_, [&](const auto& provider) { return provider->HandleExportSetup(phase, document_, pageIndex); });
    }

private:
    IDocument& document_;
    std::vector<InterfacePtr<IPDFExportSetupProvider>> providers_ =
        ObjectModel::Current().Services<IPDFExportSetupProvider>();
};

class PdfExport {
public:
    PdfExport(IDocument& document, const PdfExportOptions& options, const IDFile& file)
        : document_(document), options_(options), file_(file), providers_(document) {}

    Status Run() {
        if (!providers_.AllAgree(Phase::kStart)) return Stopped();
        if (options_.output.empty()) return Failure("there is no page to export");
        FileStream stream(file_);
        if (!stream.IsGood()) return stream.Close();

        for (const UIDRef& page : document_.Pages()) {
            pageIndexes_.emplace(page.GetUID(), Count(pageIndexes_));
            ++CountedWork().pagesLookedUp;
        }
        PdfFile pdf(options_.quality, stream);
        for (const UIDRef& pageOrSpread : options_.output) {
            if (Status added = Add(pageOrSpread, pdf); !added) return added;
        }
        LeaveSpread();
        if (const Status written = pdf.Finish(document_.Metadata().Serialize()); !written) {
            return written.GetError().In(file_.SystemPath());
        }
        return stream.Close();
    }

private:
    Status Add(const UIDRef& pageOrSpread, PdfFile& pdf) {
        const auto* spread = pageOrSpread.Find<Spread>();
        const UIDList pages = spread ? spread->Pages() : UIDList{pageOrSpread};
        const auto index = pageIndexes_.find(pages.at(0).GetUID());
        if (index == pageIndexes_.end() || pageOrSpread.GetDataBase() != &document_.GetDataBase()) {
            return Failure(NumberOf(pageOrSpread) + " is no page or spread of the document");
        }
        if (!providers_.AllAgree(Phase::kBeforePage, index->second)) return Stopped();

        EnterSpread(pages.front().Get<Page>().GetSpread());
        const PageBoxes boxes = BoxesOf(pages, document_.Setup().bleed, options_);
        PdfPort port(pdf.Resources(), boxes);
        WarnOf(PaintPages(pages, boxes.bleed, DrawMode::kPrint, port), index->second);
        if (options_.cropMarks) PaintCropMarks(boxes, port);
        pdf.AddPage(std::move(port).Finish());
        return {};
    }

    /// Painting a page composes whatever of its spread reaches it, so the lines stay until the spread's last page.
    void EnterSpread(const Spread& spread) {
        if (&spread != painting_) LeaveSpread();
        painting_ = &spread;
    }

    void LeaveSpread() {
        if (painting_) ForgetLayoutsOf(painting_->Items());
        painting_ = nullptr;
    }

    void WarnOf(const Omissions& omissions, int32_t pageIndex) {
        const auto warn = [&](const std::string& what, const std::string& place) {
            Warn(Describe(Error{what, file_.SystemPath(), place}.At("page " + std::to_string(pageIndex + 1))));
        };
        for (const UIDRef& frame : omissions.oversetFrames) warn("the text is overset", NameOf(frame));
        for (const IDFile& missing : omissions.missingFiles) {
            if (reportedFiles_.insert(missing).second)
                warn("the linked file " + missing.SystemPath() + " is missing", {});
        }
    }

    std::string NameOf(const UIDRef& frame) const {
        std::string name = options_.nameOf ? options_.nameOf(frame) : std::string();
        return name.empty() ? "frame " + NumberOf(frame) : name;
    }

    static std::string NumberOf(const UIDRef& object) { return std::to_string(ToNumber(object.GetUID())); }
    Error Failure(const std::string& what) const { return {.cause = what, .file = file_.SystemPath()}; }
    Error Stopped() const { return Failure("the export was stopped"); }

    IDocument& document_;
    const PdfExportOptions& options_;
    const IDFile& file_;
    SetupProviders providers_;
    std::unordered_map<UID, int32_t> pageIndexes_;
    std::set<IDFile> reportedFiles_;
    const Spread* painting_ = nullptr;
};

}  // namespace

std::span<const PdfPreset> PdfPresets() {
    return kPresets;
}

Status WritePdf(IDocument& document, const PdfExportOptions& options, const IDFile& file) {
    return PdfExport(document, options, file).Run();
}

}  // namespace host
