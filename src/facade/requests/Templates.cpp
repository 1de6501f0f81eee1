/*
 * Searches the service's catalogue of templates, fetches one entry, and registers the open
 * document as a new one. The two queries differ in how they take an empty result: the search
 * succeeds, the lookup fails. Registration works in a fixed order: write the files, describe the
 * saved document, close it, upload. Until the files are written a failure rolls the document back;
 * afterwards it is already closed.
 */
#include "facade/requests/Templates.h"

#include "api/StringKeys.h"
#include "facade/documents/WorkFiles.h"
#include "facade/metadata/DocumentFacts.h"
#include "facade/requests/Conversation.h"
#include "foundation/AllOrNothing.h"
#include "foundation/Helpers.h"
#include "foundation/documents/Documents.h"
#include "host/app/Feedback.h"
#include "output/export/ImageExport.h"
#include "output/export/Links.h"
#include "output/export/RequestJson.h"

namespace corvane {
namespace {

// The pictures may come filled in by the caller. The document's path is set by WriteTemplateFiles.
struct TemplateFiles {
    IDFile document;
    IDFile thumbnail;
    IDFile preview;
};

/// Makes the document, and the pictures that `files` doesn't have yet, in a folder of their own.
ErrorCode WriteTemplateFiles(IDocument& document, TemplateFiles& files) {
    // Comes first, so that the saved copy does not depend on files that exist only on this
    // machine.
    if (const ErrorCode error = EmbedAllLinks(document)) {
        CAlert::ModalAlert(kCorvaneLinkEmbedCheckKey);
        return error;
    }
    // The closing backslash lets the file names below be joined on directly.
    const PMString folder = MadeFolder(UnusedStem(TempFolder() + GetCompactTimestamp(), {}) + "\\");
    // A picture that exists is used as it is. A path to a missing file is replaced by a new
    // export, as is the preview's below.
    if (!FileUtils::DoesFileExist(files.thumbnail)) {
        files.thumbnail = IDFile(folder + "thumbnail.jpg");
        if (const ErrorCode error = ExportThumbnailJPEG(document, files.thumbnail)) return error;
    }
    if (!FileUtils::DoesFileExist(files.preview)) {
        files.preview = IDFile(folder + "preview.jpg");
        if (const ErrorCode error = ExportJPEGPreview(document, files.preview)) return error;
    }
    // Saving comes last, so that a failed picture leaves the document under its old file name. Its
    // base name is read before the save for the same reason: the copy keeps the name and changes
    // only the folder.
    files.document = IDFile(folder + BaseNameOf(document) + kDocumentExtension);
    return SaveDocumentAs(document, files.document);
}

void Describe(const IDocument& saved, TemplateRegRecord& record) {
    // Needs the document after its save, when File() is the copy to be uploaded. If the file
    // cannot be examined, a blank FileIdentity supplies the size and registration goes on.
    const uint64_t bytes = FileUtils::GetIdentity(saved.File()).value_or(FileIdentity()).size;
    record.FileSize = FormatFileSize(static_cast<uint32_t>(bytes));

    const PageMeasures page = MeasurePages(saved);
    record.Width = page.width;
    record.Height = page.height;
    record.BleedTop = page.bleedTop;
    record.BleedBottom = page.bleedBottom;
    record.BleedInside = page.bleedInside;
    record.BleedOutside = page.bleedOutside;
}

}  // namespace

ErrorCode SearchTemplates(const TemplateSearchRequest& request, PMString& reply) {
    PMString answer;
    const W3Result result = CorvaneW3Client::PostCodeHostKeySearch(Bounded(request.URL), request.GCode, request.HostKey,
                                                                   BuildTemplateInfoJson(request), answer);
    if (AlertIfUnreachable(result, kConnectFailed) || AlertIfContains(answer, {kNoSuchPage, kRefused})) return kFailure;
    // Here alone, silence under a good HTTP code is an answer: there is no such template.
    if (!result.HasGoodHttpCode()) return kFailure;
    // The search has succeeded either way. An unchanged `reply` is how the caller learns that
    // nothing was found.
    if (!answer.Contains(kNothingFound)) reply += answer;
    return kSuccess;
}

ErrorCode GetTemplateInfo(const TemplateInfoRequest& request, PMString& reply) {
    PMString answer;
    const W3Result result =
        CorvaneW3Client::PostCodeHostKeyIdx(Bounded(request.URL), request.GCode, request.HostKey, request.Idx, answer);
    // A template that does not exist fails without an alert, and `reply` stays unchanged. A
    // refusal gets past this check: its text is appended, and Verdict then makes it a failure.
    if (AlertIfUnanswered(result) || AlertIfContains(answer, {kNoSuchPage}) || answer.Contains(kNothingFound)) {
        return kFailure;
    }
    reply += answer;
    return Verdict(result, answer);
}

ErrorCode RegisterTemplate(IDocument& document, TemplateRegRecord& record, PMString& reply) {
    TemplateFiles files{.thumbnail = record.ThumbnailFile, .preview = record.PreviewFile};
    // On failure the embedded links are undone and the document stays open. Pictures already
    // written remain on the disk.
    if (const ErrorCode error = AllOrNothing([&] { return WriteTemplateFiles(document, files); })) return error;
    Describe(document, record);
    // The measures must be taken by now, and `document` must not be used from here on. The upload
    // works from the paths in `files` and from the record alone.
    CloseDocumentFile(document);

    PMString answer;
    const W3Result result = Upload(kCorvaneTemplateRegisterTitleKey, [&] {
        return CorvaneW3Client::PostTemplateRegistration(Bounded(record.URL), record.Code, record.HostKey,
                                                         BuildTemplateRegistrationJson(record), files.document,
                                                         files.thumbnail, files.preview, answer);
    });
    AlertIfUnreachable(result, kConnectFailed);
    reply += answer;
    return Verdict(result, answer);
}

}  // namespace corvane
