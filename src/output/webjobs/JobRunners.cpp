#include "output/webjobs/JobRunners.h"

#include <functional>
#include <memory>

#include "foundation/Global.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "foundation/W3Client.h"
#include "foundation/documents/Documents.h"
#include "host/app/Session.h"
#include "host/core/HeldFolder.h"
#include "labels/color/SpotColors.h"
#include "labels/data/LabelTags.h"
#include "labels/items/LabelledItems.h"
#include "labels/items/Passes.h"
#include "labels/metadata/XMPCommand.h"
#include "output/export/DocumentJson.h"
#include "output/export/ImageExport.h"
#include "output/export/Links.h"
#include "output/export/PdfExport.h"
#include "output/fill/Calendar.h"
#include "output/fill/LabelApplication.h"

namespace corvane {
namespace {

/// What a runner writes to the log, to the blank.
struct RunnerLines {
    const char* name;
    const char* start;
    const char* close;
};

constexpr RunnerLines kWebSave{"WebSave for json", " document open start", " document close"};
constexpr RunnerLines kWebOut{"WebOut for json", " document open start", " document close"};
constexpr RunnerLines kWebSaveCSV{"WebSave for csv json", "start", "document close"};
constexpr RunnerLines kWebOutCSV{"WebOut for csv json", "start", "document close"};

/// Fills the open template and exports it.
using Production = std::function<ErrorCode(IDocument&)>;

struct DocumentCloser {
    void operator()(IDocument* document) const { CloseDocumentFile(*document); }
};
using OpenDocument = std::unique_ptr<IDocument, DocumentCloser>;

ErrorCode Checked(const WebJob& job, ErrorCode result, const char* failure) {
    if (result != kSuccess) job.LogError(failure);
    return result;
}

// Filling

OpenDocument OpenTemplate(const WebJob& job, const FileReader& jobTemplate) {
    const auto opened = GetExecutionContextSession().GetDocuments().Open(jobTemplate, job.TemplateLinks());
    if (!opened) {
        // A warning, which the job's line and standard error both tell, with the cause beside the words of old.
        Warn("document open failed: " + Describe(opened.GetError()));
        return nullptr;
    }
    OpenDocument document(*opened);
    StampOrgSelfUIDs(*document);
    return document;
}

void FillRecord(const WebJob& job, IDocument& document, const PMString& color, const LabelObjectMap& labels) {
    ReArrangeLabel(job.OwnFolder(), document, labels);
    if (!color.empty() && SpotToWantColor(document, color) != kSuccess) {
        job.LogError("\"Color\" is not four numbers: " + color.GetUTF8String());
    }
    CorvaneXMPCommand::RemoveNamespaceProperties(document, deployment::kXMPNamespaceHost + PMString("/pdf/1.0"),
                                                 "corvane_1_");
}

/// Appends a copy of the template's pages for each record after the first.
ErrorCode CopyTemplatePages(IDocument& document, const JobRecords& records) {
    const int32_t copies = std::max(records.Count() - 1, 0);
    // The host has said why.
    if (const ErrorCode error = RepeatSpreads(document, document.Pages(), copies)) return error;
    Log("ReArrangeLabel CSV -> json into page item on document. Page %d cloned\n", copies);
    return kSuccess;
}

/// Reads each record just before it fills its copy, so that the pages and the export have the memory, and says when the
/// copy is final.
ErrorCode FillCopies(const WebJob& job, IDocument& document, int32_t templatePages, const JobRecords& records,
                     const FinishedPages& finished) {
    const Stopwatch stopwatch;
    JobPictures pictures(job.OwnFolder());
    int32_t page = 0;
    const Status read = records.Fill([&](const LabelObjectMap& labels) {
        ReArrangeLabelCSV(pictures, document, page, page + templatePages - 1, labels);
        page += templatePages;
        finished(page);
    });
    if (!read) {
        job.LogError(Describe(read.GetError()));
        return kFailure;
    }
    Log("ReArrangeLabel CSV -> json into page item on document. ElapsedTime: %d ms \n",
        stopwatch.ElapsedMilliseconds());
    return kSuccess;
}

/// Only from the file that the job brought.
void TakeCalendarEntries(const WebJob& job, IDocument& document) {
    const auto folder = HeldFolder::Open(job.OwnFolder());
    const auto entries = folder ? folder->FindFile(job.OwnFolder().Child(job.id + ".csv")) : folder.GetError();
    if (!entries) return job.LogError(Describe(entries.GetError()));
    if (*entries) Checked(job, AddCalendarEvents(document, **entries), "the calendar's CSV file cannot be read");
}

// Outputs

constexpr const char* kPdfFailed = "ExportPDF PDF create failed";

PdfProfile ProfileOf(const WebJob& job) {
    return job.kind == JobKind::kWebSave ? PdfProfile::kPrint : PdfProfile::kWeb;
}

ErrorCode MakePdf(const WebJob& job, IDocument& document) {
    return Checked(job, ExportPDF(document, job.Output(".pdf"), ProfileOf(job)), kPdfFailed);
}

/// Of a job whose PDF is written as its records are filled. The PDF's result counts only where the filling worked.
struct FilledPdf {
    ErrorCode filled = kSuccess;
    ErrorCode pdf = kSuccess;
};

/// Each record's pages go into the PDF as soon as they are filled, while their text is still composed. A PDF that
/// fails part-way stops only itself: the document is filled whole, for WebSave keeps it.
FilledPdf FillRecordsIntoPdf(const WebJob& job, IDocument& document, const JobRecords& records) {
    FilledPdf result;
    const int32_t templatePages = Count(document.Pages());
    if ((result.filled = CopyTemplatePages(document, records)) != kSuccess) return result;
    const ErrorCode pdf = ExportPDF(document, job.Output(".pdf"), ProfileOf(job), [&](const FinishedPages& finished) {
        return result.filled = FillCopies(job, document, templatePages, records, finished);
    });
    if (result.filled == kSuccess) result.pdf = Checked(job, pdf, kPdfFailed);
    return result;
}

ErrorCode MakePreview(const WebJob& job, IDocument& document) {
    return Checked(job, ExportJPEGPreview(document, job.Output(".jpg")), "ExportJPEGPreview jpeg create failed");
}

/// Says where the PDF was to go, and why it did not: a customer's order waits until somebody sends it.
void LogUploadFailure(const WebJob& job, const PMString& url, const W3Result& result) {
    const std::string address = url.GetUTF8String();
    if (result.IsCompleted()) {
        return job.LogError(Format("the upload to %s was refused with HTTP %d", address.c_str(), result.httpCode));
    }
    job.LogError(Format("CorvaneW3Client connection failed: %s: %s", address.c_str(), result.reason.c_str()));
}

ErrorCode Upload(const WebJob& job) {
    const Global& global = Global::Instance();
    const PMString url = global.GetUploadUrl();
    // Without a site the address is a bare path, and the transfer's own words would not say which setting to mend.
    if (const Status site = global.CheckUploadSite(); !site) {
        job.LogError(Format("CorvaneW3Client connection failed: %s: %s", url.GetUTF8String().c_str(),
                            Describe(site.GetError()).c_str()));
        return kFailure;
    }
    const IDFile pdf = job.Output(".pdf");
    PMString answer;
    const W3Result result = CorvaneW3Client::PostJobPdf(url, job.id, pdf, answer);
    if (result.IsAccepted()) {
        FileUtils::DeleteFile(pdf);
        return kSuccess;
    }
    LogUploadFailure(job, url, result);
    return kFailure;
}

// The two kinds of run

ErrorCode Conclude(const RunnerLines& lines, ErrorCode result) {
    if (result != kSuccess) Log("[ERROR] %s -> failed\n", lines.name);
    return result;
}

ErrorCode RunWebSave(const RunnerLines& lines, const WebJob& job, const FileReader& jobTemplate,
                     const Production& produce) {
    Log("%s -> %s\n", lines.name, lines.start);
    OpenDocument document = OpenTemplate(job, jobTemplate);
    if (!document) return Conclude(lines, kFailure);

    const ErrorCode produced = produce(*document);
    const ErrorCode saved = SaveDocumentAs(*document, job.Output(".indd"));
    document.reset();
    Log("%s -> %s\n", lines.name, lines.close);
    return Conclude(lines, saved != kSuccess ? saved : produced);
}

ErrorCode RunWebOut(const RunnerLines& lines, const WebJob& job, const FileReader& jobTemplate,
                    const Production& produce) {
    Log("%s -> %s\n", lines.name, lines.start);
    OpenDocument document = OpenTemplate(job, jobTemplate);
    const ErrorCode produced = document ? produce(*document) : kFailure;

    const bool attended = Global::Instance().uiFlags != kSuppressUI;
    if (attended && produced == kSuccess) {
        job.LogError("the PDF is not uploaded, because UiFlags asks for a user interface; the document stays open");
        GetExecutionContextSession().GetDocuments().OpenLayoutWindow(*document.release());
        return Conclude(lines, kFailure);
    }
    const ErrorCode result = produced == kSuccess ? Upload(job) : produced;
    if (std::exchange(document, nullptr) || !attended) Log("%s -> %s\n", lines.name, lines.close);
    return Conclude(lines, result);
}

}  // namespace

ErrorCode WebSaveForJson(const WebJob& job, const FileReader& jobTemplate, const PMString& color,
                         const LabelObjectMap& labels) {
    return RunWebSave(kWebSave, job, jobTemplate, [&](IDocument& document) {
        FillRecord(job, document, color, labels);
        EmbedAllLinks(document);  // The saved document outlives the job's pictures.
        const ErrorCode described = ExportJson(document, job.Output(".txt"), JsonLayout::kCompact);
        if (described != kSuccess) return Checked(job, described, "ExportJson JSON create failed");
        if (const ErrorCode error = MakePdf(job, document)) return error;
        return MakePreview(job, document);
    });
}

ErrorCode WebSaveForCSVJson(const WebJob& job, const FileReader& jobTemplate, const JobRecords& records) {
    return RunWebSave(kWebSaveCSV, job, jobTemplate, [&](IDocument& document) {
        const FilledPdf made = FillRecordsIntoPdf(job, document, records);
        if (made.filled != kSuccess) return made.filled;
        // Painting read the same pictures: embedding keeps them, and what they show, as they are.
        EmbedAllLinks(document);
        if (made.pdf != kSuccess) return made.pdf;
        if (const ErrorCode error = MakePreview(job, document)) return error;
        return Checked(job, ExportCSVJson(document, job.Output(".txt"), JsonLayout::kCompact),
                       "Export CSV Json JSON create failed");
    });
}

ErrorCode WebOutForJson(const WebJob& job, const FileReader& jobTemplate, const PMString& color,
                        const LabelObjectMap& labels) {
    return RunWebOut(kWebOut, job, jobTemplate, [&](IDocument& document) {
        const bool isCalendar = IsCalendarForm(document);
        TakeCalendarEntries(job, document);
        FillRecord(job, document, color, labels);
        if (!isCalendar) return MakePdf(job, document);
        return WithLinksAsProxies(document, [&] { return MakePdf(job, document); });
    });
}

ErrorCode WebOutForCSVJson(const WebJob& job, const FileReader& jobTemplate, const JobRecords& records) {
    return RunWebOut(kWebOutCSV, job, jobTemplate, [&](IDocument& document) {
        const FilledPdf made = FillRecordsIntoPdf(job, document, records);
        return made.filled != kSuccess ? made.filled : made.pdf;
    });
}

}  // namespace corvane
