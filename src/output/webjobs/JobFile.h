#pragma once

// Reads a job's JSON. Whatever is cut or left out on the way draws a warning.

#include <functional>
#include <string>

#include "labels/data/LabelValues.h"

namespace corvane {

/// A job of the single form.
struct JobFile {
    PMString document;
    /// Four percentages that replace every spot colour, or nothing.
    PMString color;
    /// One, if it names a template and has an array of pages.
    LabelCSVList records;
};

/// Refuses a text that is empty, breaks off or goes on behind its end: half a job must not be taken for the whole.
Status CheckJobJson(const std::string& json);
/// Whether it is an array whose first element names a template.
bool IsCsvFormatJson(const std::string& json);

JobFile ReadSingleFormatJson(const std::string& json);

/// The records of a job's array, read from its text one at a time as they are filled: a job of many records never
/// holds them all. For a text that IsCsvFormatJson takes, which must outlive this.
class JobRecords {
public:
    /// Learns what filling needs first in one pass over the text, without reading a record.
    explicit JobRecords(const std::string& json);
    explicit JobRecords(std::string&&) = delete;

    /// The template's name: the last record's.
    const PMString& Document() const { return document_; }
    /// Those that have items. Each fills a copy of the template's pages.
    int32_t Count() const { return count_; }

    /// Reads the records in turn and calls `fill(items)` for each that has items, for no more than Count() of them. A
    /// record's warnings are given as it is read.
    void Fill(const std::function<void(const LabelObjectMap&)>& fill) const;
    /// Reads them for their warnings alone, unless Fill has: a job that stops before filling still tells what they
    /// lack.
    void WarnUnlessFilled() const;

private:
    const char* json_;
    PMString document_;
    int32_t count_ = 0;
    mutable bool isRead_ = false;
};

/// How many records of jobs this thread has held at once, at most, since the last call: what reading costs a job's
/// memory is that many records, however many the job has.
int32_t MostRecordsHeldAtOnce();

}  // namespace corvane
