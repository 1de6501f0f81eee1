#pragma once

// The description from which the web service builds its editor: every page with its labels, from top to bottom, under
// the keys that a job uses. Its readers rely on the layout, down to the tabs.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

/// The compact form has no line ends, but keeps the tabs.
enum class JsonLayout { kLines, kCompact };

/// With the document's data, its product and its finishing. The file appears whole or not at all.
ErrorCode WriteDocumentJsonFile(const IDocument& document, const IDFile& file, JsonLayout layout);
/// Both are the same, timed in the log.
ErrorCode ExportJson(const IDocument& document, const IDFile& file, JsonLayout layout);
ErrorCode ExportCSVJson(const IDocument& document, const IDFile& file, JsonLayout layout);

/// Only the name and the pages, compact.
PMString BuildPagesJson(const IDocument& document);

}  // namespace corvane
