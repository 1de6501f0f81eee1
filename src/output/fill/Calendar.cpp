/*
 * Tells whether a document is marked as a calendar form, and turns the rows of a CSV file into
 * calendar events. Each row becomes one Event by matching its column names against kFields, and
 * the result goes to the calendar utility together with the document's reference. The file is read
 * first, so a read error is returned even where there is no such utility.
 */
#include "output/fill/Calendar.h"

#include "api/ICorvaneCalendarUtils.h"
#include "host/core/ObjectModel.h"
#include "labels/metadata/MetaDataMaps.h"
#include "output/fill/CSVFileHelper.h"

namespace corvane {
namespace {

struct Event {
    PMString year;
    PMString month;
    PMString day;
    PMString text;
};

// The order decides for a name that fits several words: "a" is in both year and day, and gives the
// year.
constexpr std::pair<const char*, PMString Event::*> kFields[] = {
    {"year", &Event::year},
    {"month", &Event::month},
    {"day", &Event::day},
    {"description", &Event::text},
};

PMString Event::*FieldOfColumn(PMString name) {
    name.ToLower();
    for (const auto& [word, field] : kFields) {
        // The word must contain the name, not the reverse, so "mon" finds the month and "months"
        // finds nothing. An empty name would fit the first word, hence the check.
        if (!name.empty() && PMString(word).Contains(name)) return field;
    }
    return nullptr;
}

Event EventOf(const CorvaneDataMergeInfo::Row& row) {
    Event event;
    for (const auto& [column, cell] : row) {
        // Of two columns for one field, the later in the row's order wins.
        if (const auto field = FieldOfColumn(column)) event.*field = cell;
    }
    return event;
}

}  // namespace

bool IsCalendarForm(const IDocument& document) {
    const PMString formTypeKey = Translated(kModelFormTypeStaticTextKey);
    for (const auto& [key, value] : GetMetaDataMap<ICorvaneDocDataSourceData>(document)) {
        // The first key that matches decides, whatever its value.
        if (key.EqualsIgnoringCase(formTypeKey)) return value.EqualsIgnoringCase("calendar");
    }
    return false;
}

ErrorCode AddCalendarEvents(IDocument& document, const FileReader& csvFile) {
    CorvaneModelCSVFileHelper reader;
    if (const ErrorCode error = reader.ReadFile(csvFile)) return error;
    const auto calendar = UtilsBoss::QueryUtils<ICorvaneCalendarUtils>();
    if (!calendar) return kSuccess;

    for (const CorvaneDataMergeInfo::Row& row : CorvaneDataMergeInfo(reader).rows) {
        const auto [year, month, day, text] = EventOf(row);
        calendar->AddCalendarEvent(document.GetUIDRef(), year.GetAsNumber(), month.GetAsNumber(), day.GetAsNumber(),
                                   text);
    }
    return kSuccess;
}

}  // namespace corvane
