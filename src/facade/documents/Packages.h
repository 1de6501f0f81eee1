#pragma once

// A template as the web site and its jobs need it. In `outFolder` come a time-stamped folder with the document, its
// description, a preview and a PDF, and last of all, beside that folder, the form's information, which announces it.
// Once the document is saved there it is closed, whatever follows. After an earlier failure it is open and unchanged.

#include "api/Requests.h"
#include "host/document/Document.h"

namespace corvane {

/// The jobs' copy goes with its "Links" and "Document fonts" into a folder of its own name in `workFolder`.
ErrorCode BuildTemplateRegisterPackage(IDocument& document, const FormInfoRecord& form, const PMString& outFolder,
                                       const PMString& workFolder);
/// The jobs' copy goes into the server's Work folder, and its pictures into a folder of its name in `copyFolder`. The
/// PDF shows only their previews.
ErrorCode BuildCalendarTemplateRegisterPackage(IDocument& document, const FormInfoRecord& form,
                                               const PMString& outFolder, const PMString& copyFolder);

}  // namespace corvane
