#pragma once

// Reads a job's JSON. Whatever is cut or left out on the way draws a warning.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "foundation/JsonReader.h"
#include "host/core/FileStream.h"
#include "labels/data/LabelValues.h"

namespace corvane {

class ObjectTable;

/// A job of the single form.
struct JobFile {
    PMString document;
    /// Four percentages that replace every spot colour, or nothing.
    PMString color;
    /// One, if it names a template and has an array of pages.
    LabelCSVList records;
};

/// Refuses a text that is empty, breaks off or goes on behind its end: half a job must not be taken for the whole. The
/// error's place is the line and column where the text stops being JSON. Of an array, says where its elements lie.
Result<std::vector<JsonSpan>> CheckJobJson(std::string_view json);
/// Whether it is an array whose first element names a template.
bool IsCsvFormatJson(const std::string& json);

JobFile ReadSingleFormatJson(const std::string& json);

/// Bytes of a job file's text, the whole or a record's, counted while they are held.
class JobText {
public:
    explicit JobText(std::string bytes);
    JobText(JobText&& other) noexcept;
    JobText& operator=(JobText&& other) noexcept;
    JobText(const JobText&) = delete;
    JobText& operator=(const JobText&) = delete;
    ~JobText();

    const std::string& operator*() const { return bytes_; }
    const std::string* operator->() const { return &bytes_; }

private:
    std::string bytes_;
};

/// The records of a job's array, read one at a time as they are filled: a job of many records never holds them all,
/// nor their text. The check of the text has found where each record lies, and a look into each learns what filling
/// needs; the text is then let go, and each record is read from the job's file, which stays open, just before it fills
/// its copy.
class JobRecords {
public:
    /// `json` is what `file` held when it was read, a text that IsCsvFormatJson takes, and `records` where CheckJobJson
    /// found its elements.
    JobRecords(JobText json, std::span<const JsonSpan> records, FileReader file);

    /// The template's name: the last record's.
    const PMString& Document() const { return document_; }
    /// Those that have items. Each fills a copy of the template's pages.
    int32_t Count() const { return count_; }

    /// Reads the records in turn and calls `fill(items)` for each that has items, for no more than Count() of them. A
    /// record's warnings are given as it is read. Fails at the first record whose bytes in the file are no longer
    /// those of the text, which had been checked: the file has been changed under the job.
    Status Fill(const std::function<void(const LabelObjectMap&)>& fill) const;
    /// Reads them in turn as Fill does, without counting as filled, while `visit(items)` returns true.
    Status Visit(const std::function<bool(const LabelObjectMap&)>& visit) const;
    /// Reads them for their warnings alone, unless Fill has: a job that stops before filling still tells what they
    /// lack.
    Status WarnUnlessFilled() const;

private:
    /// Where a record lies in the file, and what its bytes were.
    struct Extent {
        uint32_t offset;
        uint32_t length;
        size_t hash;
    };

    /// Reads the record from the file again, if its bytes there are those that were checked, by way of the table.
    /// `number` counts from 1.
    Result<CorvaneLabelCSV> ReadAgain(const Extent& extent, int32_t number, ObjectTable& table) const;

    FileReader file_;
    /// Of each record that is an object, in the array's order.
    std::vector<Extent> records_;
    PMString document_;
    int32_t count_ = 0;
    mutable bool isRead_ = false;
};

/// How many bytes of job text this thread has held at once, at most, while it read records again from their files,
/// since the last call: while a job fills its copies, it holds one record's text, however many records the job has.
int64_t MostJobTextHeldWhileFilling();

/// How many records of jobs this thread has held at once, at most, since the last call: what reading costs a job's
/// memory is that many records, however many the job has.
int32_t MostRecordsHeldAtOnce();

}  // namespace corvane
