#include "output/webjobs/JobFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <forward_list>

#include "foundation/Helpers.h"
#include "foundation/JsonText.h"
#include "host/core/Environment.h"
#include "output/webjobs/JobStrings.h"

namespace corvane {
namespace {

constexpr size_t kMaxTextBytes = 10239;
constexpr char kTextId[] = "TextFrame_Self";
constexpr char kImageId[] = "Rectangle_Self";

/// The single form tells an item's kind by its first key, the array form by the IDs that it has.
enum class Form { kSingle, kArray };

struct ItemField {
    std::string_view key;
    PMString CorvaneLabelObject::*field;
    /// Read when the key gives nothing.
    std::string_view fallbackKey = {};
    JobString kind = JobString::kPlain;
};

constexpr ItemField kTextFields[] = {
    {"Geometry", &CorvaneLabelObject::Geometry},
    {"Label", &CorvaneLabelObject::Label},
    {"Value", &CorvaneLabelObject::Value, "Label_Value", JobString::kText},
    {"Multiline", &CorvaneLabelObject::Multiline, "Label_Multiline"},
    {"CSVUsage", &CorvaneLabelObject::CSVUsage, "Label_CSVUsage"},
    {"Font", &CorvaneLabelObject::Font, "Label_Font"},
    {"Font_Style", &CorvaneLabelObject::Font_Style, "Label_Font_Style"},
    {"Font_Size", &CorvaneLabelObject::Font_Size, "Label_Font_Size"},
    {"Lead", &CorvaneLabelObject::Lead, "Label_Lead"},
    {"Kerning", &CorvaneLabelObject::Kerning, "Label_Kerning"},
    {"Text_HAlign", &CorvaneLabelObject::Text_HAlign, "Label_Text_HAlign"},
};

constexpr ItemField kImageFields[] = {
    {"Geometry", &CorvaneLabelObject::Geometry},
    {"ImageGeometry", &CorvaneLabelObject::ImageGeometry},
    {"Scale", &CorvaneLabelObject::Scale},
    {"Label", &CorvaneLabelObject::Label},
    {"Value", &CorvaneLabelObject::Value, "Label_Value"},
};

/// The job's objects stand three deep: records, their pages and the pages' items. Objects deeper down are never read,
/// so their arrays are passed over, which also bounds the reader's descent.
constexpr int32_t kObjectLevels = 3;

/// How far an array reaches.
struct ArrayExtent {
    /// Behind the array, or where it breaks off.
    const char* end;
    int32_t elements;
    bool isClosed;
};

/// Reads each element of the array at `array` once: `readObject(start)` reads one that is an object and returns where
/// it ends, and the others are passed over.
template <class ObjectReader>
ArrayExtent ReadArray(const char* array, ObjectReader readObject) {
    int32_t elements = 0;
    JsonEntry entry = JsonEnterArrayElement(array);
    for (const char* end = array; entry.found; entry = JsonEnterArrayElement(end), ++elements) {
        JsonElement other;
        end = *entry.position == '{' ? readObject(entry.position) : JsonRead(entry.position, "", other);
    }
    const bool isClosed = *entry.position == ']';
    return {isClosed ? entry.position + 1 : entry.position, elements, isClosed};
}

/// The text of a value, or nothing for none. What is cut or cannot be decoded is told to `complain(what)`.
template <class Complaint>
PMString DecodeValue(JsonElement value, JobString kind, Complaint complain) {
    if (value.bytelen == 0) return {};

    // Most values have no escape, no markup and no byte beyond ASCII, and so need neither a copy nor a search.
    const std::string_view written = value.Text();
    const bool isEscaped = written.find('\\') != std::string_view::npos;
    const std::string decoded = isEscaped ? DecodeEscapes(written, kind) : std::string();
    const std::string_view whole = isEscaped ? std::string_view(decoded) : written;

    const size_t limit = kind == JobString::kText ? kMaxTextBytes : kMaxJsonValueBytes;
    if (whole.size() > limit) {
        complain(Format("is cut at %zu bytes: %.60s", limit, std::string(whole.substr(0, 60)).c_str()));
    }
    PMString text = CutUTF8(whole, limit);
    if (kind == JobString::kText) {
        if (whole.find('<') != std::string_view::npos) text = ApplyTextMarkup(std::move(text));
        return text;
    }
    // A text's damaged characters are told where it is filled in, with its label and page.
    const bool isAscii = std::ranges::all_of(whole, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (!isAscii && text.Contains(u"\xFFFD")) complain("has a damaged character");
    return text;
}

/// Whether a member's name, as it is written, is `name` once decoded.
bool IsKey(std::string_view written, std::string_view name) {
    return written.find('\\') == std::string_view::npos ? written == name
                                                        : DecodeEscapes(written, JobString::kPlain) == name;
}

}  // namespace

/// The objects of a record, three deep, and their members, as one pass over its text finds them. All stand in two
/// tables, which a reader of many records fills anew for each: once they have grown to a record's size, reading the
/// next allocates nothing for them.
class ObjectTable {
public:
    static constexpr int32_t kNone = -1;

    struct Member {
        std::string_view key;
        JsonElement value;
        /// The object's next member.
        int32_t next = kNone;
        /// Of an array's objects, the first.
        int32_t firstObject = kNone;
    };

    struct Object {
        int32_t firstMember = kNone;
        /// The array's next object.
        int32_t next = kNone;
        /// Behind the object, or where it breaks off.
        const char* end = nullptr;
    };

    /// Reads the object that starts at `object`, in place of what the table held: it is object 0. Its keys point into
    /// the text, which must outlive what is read from the table.
    void Read(const char* object) {
        members_.clear();
        objects_.clear();
        decodedKeys_.clear();
        ReadObject(object, 1);
    }

    const Member& MemberAt(int32_t index) const { return members_[static_cast<size_t>(index)]; }
    const Object& ObjectAt(int32_t index) const { return objects_[static_cast<size_t>(index)]; }

private:
    /// Appends the object and its members, which link in their order; returns its index. The tables grow on the way,
    /// so that they are named by index.
    int32_t ReadObject(const char* object, int32_t level) {
        const int32_t index = Count(objects_);
        objects_.emplace_back();
        int32_t last = kNone;
        const char* end = object;
        JsonEntry entry = JsonEnterObjectMember(object);
        for (; entry.found; entry = JsonEnterObjectMember(end)) {
            const int32_t member = Count(members_);
            members_.push_back({.key = Decoded(entry.key)});
            (last == kNone ? objects_[index].firstMember : members_[last].next) = member;
            last = member;
            const bool holdsObjects = *entry.position == '[' && level < kObjectLevels;
            end = holdsObjects ? ReadObjects(entry.position, level + 1, member)
                               : JsonRead(entry.position, "", members_[member].value);
        }
        // The last step stops on the closing bracket, unless the object breaks off before it.
        objects_[index].end = *entry.position == '}' ? entry.position + 1 : entry.position;
        return index;
    }

    /// Reads the array at `array` into the member, its objects at that level; returns where the array ends.
    const char* ReadObjects(const char* array, int32_t level, int32_t member) {
        int32_t last = kNone;
        const ArrayExtent extent = ReadArray(array, [&](const char* element) {
            const int32_t object = ReadObject(element, level);
            (last == kNone ? members_[member].firstObject : objects_[last].next) = object;
            last = object;
            return objects_[object].end;
        });
        members_[member].value = {JsonType::kArray, extent.elements, static_cast<int32_t>(extent.end - array), array,
                                  extent.isClosed ? JsonError::kNone : JsonError::kExpectedCommaInArray};
        return extent.end;
    }

    /// The name as it is written, unless it has escapes: those few are decoded and kept.
    std::string_view Decoded(std::string_view written) {
        if (written.find('\\') == std::string_view::npos) return written;
        return decodedKeys_.emplace_front(DecodeEscapes(written, JobString::kPlain));
    }

    std::vector<Member> members_;
    std::vector<Object> objects_;
    /// Where they stay put.
    std::forward_list<std::string> decodedKeys_;
};

namespace {

/// An object of a record, as the table holds it.
class Members {
public:
    /// The record's own object, which the table has read. `record` counts from 1, and serves the warnings.
    Members(const ObjectTable& table, int32_t record) : Members(table, 0, record) {}

    std::string_view FirstKey() const { return first_ == ObjectTable::kNone ? std::string_view() : Key(first_); }

    JsonElement Find(std::string_view key) const {
        const int32_t member = FindMember(key);
        return member == ObjectTable::kNone ? JsonElement() : table_->MemberAt(member).value;
    }

    bool Gives(std::string_view key) const { return Find(key).bytelen > 0; }

    /// The text under the key. What is wrong with it is told.
    PMString Text(std::string_view key) const {
        return DecodeValue(Find(key), JobString::kPlain, [&](const std::string& what) { Complain(key, what); });
    }

    /// Calls `visit(key, value)` for each member, in their order.
    template <class Visitor>
    void ForEachMember(Visitor visit) const {
        for (int32_t member = first_; member != ObjectTable::kNone; member = table_->MemberAt(member).next) {
            visit(Key(member), table_->MemberAt(member).value);
        }
    }

    /// Calls `visit(members)` for each object of the array under the key.
    template <class Visitor>
    void ForEachObject(std::string_view key, Visitor visit) const {
        const int32_t member = FindMember(key);
        if (member == ObjectTable::kNone) return;
        for (int32_t object = table_->MemberAt(member).firstObject; object != ObjectTable::kNone;
             object = table_->ObjectAt(object).next) {
            visit(Members(*table_, object, record_));
        }
    }

    void Complain(std::string_view key, const std::string& what) const { Complain(Complaint(key, what)); }
    /// At the record, and at what place within it the error names.
    void Complain(const Error& error) const { Warn(Describe(error.At(Format("record %d", record_)))); }
    static Error Complaint(std::string_view key, const std::string& what) {
        return Error{Format("\"%s\" %s", std::string(key).c_str(), what.c_str())};
    }

private:
    Members(const ObjectTable& table, int32_t object, int32_t record)
        : table_(&table), first_(table.ObjectAt(object).firstMember), record_(record) {}

    std::string_view Key(int32_t member) const { return table_->MemberAt(member).key; }

    /// The first member of the name.
    int32_t FindMember(std::string_view key) const {
        int32_t member = first_;
        while (member != ObjectTable::kNone && Key(member) != key) member = table_->MemberAt(member).next;
        return member;
    }

    const ObjectTable* table_;
    int32_t first_;
    int32_t record_;
};

bool IsOfKind(const Members& item, std::string_view idKey, Form form) {
    return form == Form::kSingle ? item.FirstKey().find(idKey) != std::string_view::npos : item.Gives(idKey);
}

/// Where an item stands in its record, as the lines of filling name a label: its page, counted from 1, its ID and its
/// label.
std::string PlaceOf(int32_t pageNumber, int32_t itemId, const PMString& label) {
    return Format("page %d, item %d \"%s\"", pageNumber, itemId, label.GetUTF8String().c_str());
}

/// An item's members under a field's key and under its fallback key: the first of each name, or none.
struct FieldMembers {
    JsonElement value;
    JsonElement fallback;
};

constexpr size_t kMostFields = std::max(std::size(kTextFields), std::size(kImageFields));

/// Of each field, what the item's members give it, found in one pass over them.
std::array<FieldMembers, kMostFields> FindFields(const Members& item, std::span<const ItemField> fields) {
    std::array<FieldMembers, kMostFields> found{};
    // Every member that is found points into the text.
    const auto takeFirst = [](JsonElement& slot, const JsonElement& value) {
        if (slot.pValue == nullptr) slot = value;
    };
    item.ForEachMember([&](std::string_view key, const JsonElement& value) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (key == fields[i].key) return takeFirst(found[i].value, value);
            if (!key.empty() && key == fields[i].fallbackKey) return takeFirst(found[i].fallback, value);
        }
    });
    return found;
}

/// A UID as the job writes it. A number in JSON may carry an exponent or a zero fraction, "21e1" or "210.0", which
/// the host's reading of leading digits would take for item 21: such a whole number is read by its value.
int32_t UIDOf(const PMString& written) {
    const std::string text = written.GetUTF8String();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isWhole = error == std::errc() && end == text.data() + text.size() && value == std::trunc(value) &&
                         std::abs(value) <= INT32_MAX;
    return isWhole ? static_cast<int32_t>(value) : written.GetAsNumber();
}

/// The item's faults are told once its ID and label give their place.
void ReadFields(const Members& item, const char* idKey, std::span<const ItemField> fields, int32_t pageNumber,
                CorvaneLabelObject& out) {
    std::vector<Error> faults;
    const auto decode = [&](std::string_view key, const JsonElement& value, JobString kind) {
        return DecodeValue(value, kind,
                           [&](const std::string& what) { faults.push_back(Members::Complaint(key, what)); });
    };
    out.ItemId = UIDOf(decode(idKey, item.Find(idKey), JobString::kPlain));
    const std::array<FieldMembers, kMostFields> found = FindFields(item, fields);
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto& [key, field, fallbackKey, kind] = fields[i];
        const bool isGiven = found[i].value.bytelen > 0;
        out.*field = decode(isGiven ? key : fallbackKey, isGiven ? found[i].value : found[i].fallback, kind);
    }
    for (const Error& fault : faults) item.Complain(fault.At(PlaceOf(pageNumber, out.ItemId, out.Label)));
}

void ReadItem(const Members& item, int32_t pageId, int32_t pageNumber, Form form, CorvaneLabelCSV& record) {
    const bool isText = IsOfKind(item, kTextId, form);
    const bool isImage = IsOfKind(item, kImageId, form) && !(isText && form == Form::kSingle);
    if (!isText && !isImage && !item.FirstKey().empty()) {
        // Its ID may stand further down.
        const int32_t id = UIDOf(item.Gives(kTextId) ? item.Text(kTextId) : item.Text(kImageId));
        const Error fault = Members::Complaint(item.FirstKey(), "starts an item, not its ID");
        item.Complain(fault.At(PlaceOf(pageNumber, id, item.Text("Label"))));
    }

    CorvaneLabelObject values;
    values.PageId = pageId;
    if (isText) ReadFields(item, kTextId, kTextFields, pageNumber, values);
    if (isImage) ReadFields(item, kImageId, kImageFields, pageNumber, values);

    record.LabelObjects.try_emplace(values.ItemId, std::move(values));
}

CorvaneLabelCSV ReadRecord(const Members& members, Form form, PMString document) {
    const JsonElement pages = members.Find("Pages");
    if (!pages.Is(JsonType::kArray)) members.Complain("Pages", "is no array");

    CorvaneLabelCSV record{std::move(document), pages.Is(JsonType::kArray) ? pages.elements : 0, {}};
    int32_t pageNumber = 0;
    members.ForEachObject("Pages", [&](const Members& page) {
        const int32_t pageId = UIDOf(page.Text("Page_Self"));
        ++pageNumber;
        page.ForEachObject("Items", [&](const Members& item) { ReadItem(item, pageId, pageNumber, form, record); });
    });
    return record;
}

// Before the first record is read, what filling needs to know is found by a pass over the records' text that decodes
// no field, and within a record reads only as far as it must.

/// Where the value of an object's first member of the name starts, as Members finds it; null without one. Reads no
/// further than that member.
const char* FindMemberValue(const char* object, std::string_view name) {
    for (JsonEntry entry = JsonEnterObjectMember(object); entry.found;) {
        if (IsKey(entry.key, name)) return entry.position;
        JsonElement passed;
        entry = JsonEnterObjectMember(JsonRead(entry.position, "", passed));
    }
    return nullptr;
}

/// Whether the array at `array` holds an object for which `holds(object)`; stops at the first. Also says no for no
/// array.
template <class Predicate>
bool AnyObjectOf(const char* array, Predicate holds) {
    if (array == nullptr || *array != '[') return false;
    JsonEntry entry = JsonEnterArrayElement(array);
    for (const char* end = array; entry.found; entry = JsonEnterArrayElement(end)) {
        if (*entry.position == '{' && holds(entry.position)) return true;
        JsonElement passed;
        end = JsonRead(entry.position, "", passed);
    }
    return false;
}

/// Whether reading the record would give it an item: whether a page of its has an object among its items.
bool HasItems(const char* pages) {
    return AnyObjectOf(pages, [](const char* page) {
        return AnyObjectOf(FindMemberValue(page, "Items"), [](const char*) { return true; });
    });
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// "line 3, column 7" of the byte, both counted from 1, and columns in characters, as an editor shows them.
std::string LineAndColumn(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
    const auto isCharacterStart = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    const auto lines = std::ranges::count(before, '\n');
    const auto columns = std::ranges::count_if(before.substr(lineStart), isCharacterStart);
    return Format("line %td, column %td", lines + 1, columns + 1);
}

thread_local int32_t recordsHeld = 0;
thread_local int32_t mostRecordsHeld = 0;
thread_local int64_t textBytesHeld = 0;
thread_local int64_t mostTextBytesHeldWhileFilling = 0;

size_t HashOf(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

/// A record read from a job's array, counted while it lives.
class HeldRecord {
public:
    explicit HeldRecord(CorvaneLabelCSV record) : record_(std::move(record)) {
        mostRecordsHeld = std::max(mostRecordsHeld, ++recordsHeld);
    }
    ~HeldRecord() { --recordsHeld; }
    HeldRecord(const HeldRecord&) = delete;
    HeldRecord& operator=(const HeldRecord&) = delete;
    HeldRecord(HeldRecord&&) = delete;
    HeldRecord& operator=(HeldRecord&&) = delete;

    const CorvaneLabelCSV& operator*() const { return record_; }
    const CorvaneLabelCSV* operator->() const { return &record_; }

private:
    CorvaneLabelCSV record_;
};

}  // namespace

Result<std::vector<JsonSpan>> CheckJobJson(std::string_view json) {
    std::vector<JsonSpan> records;
    const std::optional<JsonSyntaxError> error = FindJsonSyntaxError(json, &records);
    if (!error) return records;
    const size_t start =
        json.find_first_not_of(" \t\r\n", json.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    const std::string cause =
        error->offset == std::min(start, json.size())
            ? "it must start with '{' or '[', and every .txt file of a job folder is read as a job file"
            : std::string("expected ") + error->expected;
    return Error{.cause = "the job file is no valid JSON: " + cause, .place = LineAndColumn(json, error->offset)};
}

bool IsCsvFormatJson(const std::string& json) {
    JsonElement first;
    JsonRead(json.c_str(), "[0", first);
    if (!first.Is(JsonType::kObject)) return false;
    ObjectTable table;
    table.Read(first.pValue);
    return Members(table, 1).Gives("Document");
}

JobFile ReadSingleFormatJson(const std::string& json) {
    ObjectTable table;
    table.Read(json.c_str());
    const Members members(table, 1);
    JobFile job;
    job.document = members.Text("Document");
    if (job.document.empty()) return job;
    job.color = members.Text("Color");
    CorvaneLabelCSV record = ReadRecord(members, Form::kSingle, job.document);
    if (members.Find("Pages").Is(JsonType::kArray)) job.records.push_back(std::move(record));
    return job;
}

JobText::JobText(std::string bytes) : bytes_(std::move(bytes)) {
    textBytesHeld += static_cast<int64_t>(bytes_.size());
}

JobText::JobText(JobText&& other) noexcept : bytes_(std::exchange(other.bytes_, {})) {}

JobText& JobText::operator=(JobText&& other) noexcept {
    if (this != &other) {
        textBytesHeld -= static_cast<int64_t>(bytes_.size());
        bytes_ = std::exchange(other.bytes_, {});
    }
    return *this;
}

JobText::~JobText() {
    textBytesHeld -= static_cast<int64_t>(bytes_.size());
}

JobRecords::JobRecords(JobText json, std::span<const JsonSpan> records, FileReader file) : file_(std::move(file)) {
    const char* text = json->c_str();
    const char* lastDocument = nullptr;
    records_.reserve(records.size());
    for (const auto& [offset, length] : records) {
        const char* record = text + offset;
        if (*record != '{') continue;
        lastDocument = FindMemberValue(record, "Document");
        if (HasItems(FindMemberValue(record, "Pages"))) ++count_;
        records_.push_back({static_cast<uint32_t>(offset), static_cast<uint32_t>(length), HashOf({record, length})});
    }
    // Its warnings are given when the record itself is read.
    JsonElement document;
    if (lastDocument) JsonRead(lastDocument, "", document);
    document_ = DecodeValue(document, JobString::kPlain, [](const std::string&) {});
}

Result<CorvaneLabelCSV> JobRecords::ReadAgain(const Extent& extent, int32_t number, ObjectTable& table) const {
    auto bytes = file_.Read(extent.offset, extent.length);
    if (!bytes) return bytes.GetError();
    // Shorter where the file has been cut since.
    if (bytes->size() != extent.length || HashOf(*bytes) != extent.hash) {
        return Error{Format("%s: the job file has changed since it was checked, in record %d at byte %u",
                            file_.File().SystemPath().c_str(), number, extent.offset)};
    }
    const JobText text(std::move(*bytes));
    mostTextBytesHeldWhileFilling = std::max(mostTextBytesHeldWhileFilling, textBytesHeld);
    table.Read(text->c_str());
    const Members members(table, number);
    return ReadRecord(members, Form::kArray, members.Text("Document"));
}

Status JobRecords::Fill(const std::function<void(const LabelObjectMap&)>& fill) const {
    isRead_ = true;
    return Visit([&](const LabelObjectMap& items) {
        fill(items);
        return true;
    });
}

Status JobRecords::Visit(const std::function<bool(const LabelObjectMap&)>& visit) const {
    int32_t visited = 0;
    // Kept from record to record, as they are read in turn.
    ObjectTable table;
    for (int32_t number = 1; const Extent& extent : records_) {
        auto read = ReadAgain(extent, number++, table);
        if (!read) return read.GetError();
        const HeldRecord record(std::move(*read));
        if (!record->LabelObjects.empty() && visited < count_) {
            ++visited;
            if (!visit(record->LabelObjects)) return {};
        }
    }
    return {};
}

Status JobRecords::WarnUnlessFilled() const {
    if (isRead_) return {};
    return Fill([](const LabelObjectMap&) {});
}

int32_t MostRecordsHeldAtOnce() {
    return std::exchange(mostRecordsHeld, recordsHeld);
}

int64_t MostJobTextHeldWhileFilling() {
    return std::exchange(mostTextBytesHeldWhileFilling, 0);
}

}  // namespace corvane
