#include "host/render/PdfExport.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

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
            const auto* frame = As<const Frame>(&each);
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

}  // namespace

/// One export from its start to its end: a file being written, the pages of the output painted so far and the first
/// failure, after which it writes nothing more.
class PdfExport::Writing {
public:
    Writing(IDocument& document, PdfExportOptions options, IDFile file)
        : document_(document), options_(std::move(options)), file_(std::move(file)) {
        providers_.emplace(document_);
        status_ = Begin();
        if (!status_) End();
    }

    void PaintThrough(int32_t pageCount) {
        while (status_ && painted_ < Count(options_.output)) {
            const UIDRef& pageOrSpread = options_.output[painted_];
            const auto* spread = pageOrSpread.Find<Spread>();
            const UIDList pages = spread ? spread->Pages() : UIDList{pageOrSpread};
            const std::optional<int32_t> first = pages.empty() ? std::nullopt : IndexOf(pages.front());
            const std::optional<int32_t> last = pages.empty() ? std::nullopt : IndexOf(pages.back());
            if (!first || !last || pageOrSpread.GetDataBase() != &document_.GetDataBase()) {
                return Fail(Failure(NumberOf(pageOrSpread) + " is no page or spread of the document"));
            }
            if (*last >= pageCount) return;
            if (const Status added = Add(pages, *first); !added) return Fail(added);
            ++painted_;
        }
    }

    Status Finish() {
        PaintThrough(std::numeric_limits<int32_t>::max());
        if (status_) {
            LeaveSpread();
            const Status written = pdf_->Finish(document_.Metadata().Serialize());
            status_ = written ? stream_->Close() : written.GetError().In(file_.SystemPath());
        }
        End();
        return status_;
    }

private:
    Status Begin() {
        if (!providers_->AllAgree(Phase::kStart)) return Stopped();
        if (options_.output.empty()) return Failure("there is no page to export");
        stream_.emplace(file_);
        if (!stream_->IsGood()) return stream_->Close();

        for (const UIDRef& page : document_.Pages()) {
            pageIndexes_.emplace(page.GetUID(), Count(pageIndexes_));
            ++CountedWork().pagesLookedUp;
        }
        pdf_.emplace(options_.quality, *stream_);
        return {};
    }

    Status Add(const UIDList& pages, int32_t pageIndex) {
        if (!providers_->AllAgree(Phase::kBeforePage, pageIndex)) return Stopped();

        EnterSpread(pages.front().Get<Page>().GetSpread());
        const PageBoxes boxes = BoxesOf(pages, document_.Setup().bleed, options_);
        PdfPort port(pdf_->Resources(), boxes);
        WarnOf(PaintPages(pages, boxes.bleed, DrawMode::kPrint, port), pageIndex);
        if (options_.cropMarks) PaintCropMarks(boxes, port);
        pdf_->AddPage(std::move(port).Finish());
        return {};
    }

    void Fail(const Status& failure) {
        status_ = failure;
        End();
    }

    /// Lets go of the file, which a failed export leaves unwritten, and then the providers hear of the end.
    void End() {
        LeaveSpread();
        pdf_.reset();
        stream_.reset();
        providers_.reset();
    }

    std::optional<int32_t> IndexOf(const UIDRef& page) const {
        const auto index = pageIndexes_.find(page.GetUID());
        return index == pageIndexes_.end() ? std::nullopt : std::optional(index->second);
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
    const PdfExportOptions options_;
    const IDFile file_;
    // Declared in the order of their ending, last first: the providers hear of the end once the file is let go.
    std::optional<SetupProviders> providers_;
    std::optional<FileStream> stream_;
    std::optional<PdfFile> pdf_;
    std::unordered_map<UID, int32_t> pageIndexes_;
    std::set<IDFile> reportedFiles_;
    const Spread* painting_ = nullptr;
    /// Of the output.
    int32_t painted_ = 0;
    Status status_;
};

PdfExport::PdfExport(IDocument& document, PdfExportOptions options, IDFile file)
    : writing_(std::make_unique<Writing>(document, std::move(options), std::move(file))) {}
PdfExport::PdfExport(PdfExport&&) noexcept = default;
PdfExport& PdfExport::operator=(PdfExport&&) noexcept = default;
PdfExport::~PdfExport() = default;

void PdfExport::PaintThrough(int32_t pageCount) {
    writing_->PaintThrough(pageCount);
}

Status PdfExport::Finish() && {
    return std::exchange(writing_, nullptr)->Finish();
}

std::span<const PdfPreset> PdfPresets() {
    return kPresets;
}

Status WritePdf(IDocument& document, const PdfExportOptions& options, const IDFile& file) {
    return PdfExport(document, options, file).Finish();
}

}  // namespace host
