#pragma once

// Reads a job's JSON. Whatever is cut or left out on the way draws a warning.

#include "labels/data/LabelValues.h"

namespace corvane {

struct JobFile {
    /// The template's name. Of many records, the last one's.
    PMString document;
    /// Four percentages that replace every spot colour, or nothing. Only the single form has it.
    PMString color;
    /// The single form has one, if it names a template and has an array of pages. The array form has those with items.
    LabelCSVList records;
};

/// Refuses a text that is empty, breaks off or goes on behind its end: half a job must not be taken for the whole.
Status CheckJobJson(const std::string& json);
/// Whether it is an array whose first element names a template.
bool IsCsvFormatJson(const std::string& json);

JobFile ReadSingleFormatJson(const std::string& json);
/// For a text that IsCsvFormatJson takes.
JobFile ReadCsvFormatJson(const std::string& json);

}  // namespace corvane
