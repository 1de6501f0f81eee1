#pragma once

#include "api/Host.h"
#include "host/core/FileStream.h"
#include "host/document/Document.h"

namespace corvane {

/// Whether the user interface has noted "calendar" as the document's form type.
bool IsCalendarForm(const IDocument& document);

/// Hands each row of the CSV file to the calendar plug-in, if that is there. A column gives the first of year, month,
/// day and description that contains its name, so "d" is the day and "Date" is nothing.
ErrorCode AddCalendarEvents(IDocument& document, const FileReader& csvFile);

}  // namespace corvane
