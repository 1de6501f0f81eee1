#include "output/webjobs/JobFile.h"

#include <algorithm>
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
        return whole.find('<') == std::string_view::npos ? text : ApplyTextMarkup(std::move(text));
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

/// An object's members, with the objects of arrays among them, all found in one pass over its text.
class Members {
public:
    /// Reads the object that starts at `object`. `record` counts from 1, and serves the warnings.
    Members(const char* object, int32_t record, int32_t level = 1) : record_(record) {
        // An item has a handful of members.
        constexpr size_t kUsualMembers = 8;
        members_.reserve(kUsualMembers);
        JsonEntry entry = JsonEnterObjectMember(object);
        for (; entry.found; entry = JsonEnterObjectMember(end_)) {
            Member& member = members_.emplace_back(Member{.key = Decoded(entry.key)});
            const bool holdsObjects = *entry.position == '[' && level < kObjectLevels;
            end_ = holdsObjects ? ReadObjects(entry.position, level + 1, member)
                                : JsonRead(entry.position, "", member.value);
        }
        // The last step stops on the closing bracket, unless the object breaks off before it.
        end_ = *entry.position == '}' ? entry.position + 1 : entry.position;
    }

    // A copy's keys would still point into the original.
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;
    Members(Members&&) noexcept = default;
    Members& operator=(Members&&) noexcept = default;
    ~Members() = default;

    /// Behind the object, or where it breaks off.
    const char* End() const { return end_; }

    std::string_view FirstKey() const { return members_.empty() ? std::string_view() : members_.front().key; }

    JsonElement Find(std::string_view key) const {
        const Member* member = FindMember(key);
        return member ? member->value : JsonElement();
    }

    bool Gives(std::string_view key) const { return Given(key).bytelen > 0; }

    /// The text under the key, or else under the fallback key. What is wrong with it is told, or else held for the
    /// caller to tell with its place.
    PMString Text(std::string_view key, JobString kind = JobString::kPlain, std::string_view fallbackKey = {},
                  std::vector<Error>* held = nullptr) const {
        JsonElement value = Given(key);
        if (value.bytelen == 0) value = Given(key = fallbackKey);
        return DecodeValue(value, kind, [&](const std::string& what) {
            const Error complaint = Complaint(key, what);
            held ? held->push_back(complaint) : Complain(complaint);
        });
    }

    /// Calls `visit(members)` for each object of the array under the key.
    template <class Visitor>
    void ForEachObject(std::string_view key, Visitor visit) const {
        if (const Member* member = FindMember(key)) std::ranges::for_each(member->objects, visit);
    }

    void Complain(std::string_view key, const std::string& what) const { Complain(Complaint(key, what)); }
    /// At the record, and at what place within it the error names.
    void Complain(const Error& error) const { Warn(Describe(error.At(Format("record %d", record_)))); }
    static Error Complaint(std::string_view key, const std::string& what) {
        return Error{Format("\"%s\" %s", std::string(key).c_str(), what.c_str())};
    }

private:
    struct Member {
        std::string_view key;
        JsonElement value;
        /// Those of an array, in its order.
        std::vector<Members> objects;
    };

    /// What the key gives; nothing for no key.
    JsonElement Given(std::string_view key) const { return key.empty() ? JsonElement() : Find(key); }

    const Member* FindMember(std::string_view key) const {
        const auto found = std::ranges::find(members_, key, &Member::key);
        return found == members_.end() ? nullptr : &*found;
    }

    /// Reads the array at `array` into the member, its objects at that level; returns where the array ends.
    const char* ReadObjects(const char* array, int32_t level, Member& member) const {
        const ArrayExtent extent = ReadArray(
            array, [&](const char* object) { return member.objects.emplace_back(object, record_, level).End(); });
        member.value = {JsonType::kArray, extent.elements, static_cast<int32_t>(extent.end - array), array,
                        extent.isClosed ? JsonError::kNone : JsonError::kExpectedCommaInArray};
        return extent.end;
    }

    /// The name as it is written, unless it has escapes: those few are decoded and kept.
    std::string_view Decoded(std::string_view written) {
        if (written.find('\\') == std::string_view::npos) return written;
        return decodedKeys_.emplace_front(DecodeEscapes(written, JobString::kPlain));
    }

    int32_t record_;
    std::vector<Member> members_;
    /// Where they stay put.
    std::forward_list<std::string> decodedKeys_;
    const char* end_ = nullptr;
};

bool IsOfKind(const Members& item, std::string_view idKey, Form form) {
    return form == Form::kSingle ? item.FirstKey().find(idKey) != std::string_view::npos : item.Gives(idKey);
}

/// Where an item stands in its record, as the lines of filling name a label: its page, counted from 1, its ID and its
/// label.
std::string PlaceOf(int32_t pageNumber, int32_t itemId, const PMString& label) {
    return Format("page %d, item %d \"%s\"", pageNumber, itemId, label.GetUTF8String().c_str());
}

/// The item's faults are told once its ID and label give their place.
void ReadFields(const Members& item, const char* idKey, std::span<const ItemField> fields, int32_t pageNumber,
                CorvaneLabelObject& out) {
    std::vector<Error> faults;
    out.ItemId = item.Text(idKey, JobString::kPlain, {}, &faults).GetAsNumber();
    for (const auto& [key, field, fallbackKey, kind] : fields) {
        out.*field = item.Text(key, kind, fallbackKey, &faults);
    }
    for (const Error& fault : faults) item.Complain(fault.At(PlaceOf(pageNumber, out.ItemId, out.Label)));
}

void ReadItem(const Members& item, int32_t pageId, int32_t pageNumber, Form form, CorvaneLabelCSV& record) {
    const bool isText = IsOfKind(item, kTextId, form);
    const bool isImage = IsOfKind(item, kImageId, form) && !(isText && form == Form::kSingle);
    if (!isText && !isImage && !item.FirstKey().empty()) {
        // Its ID may stand further down.
        const int32_t id = (item.Gives(kTextId) ? item.Text(kTextId) : item.Text(kImageId)).GetAsNumber();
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
        const int32_t pageId = page.Text("Page_Self").GetAsNumber();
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
    return first.Is(JsonType::kObject) && Members(first.pValue, 1).Gives("Document");
}

JobFile ReadSingleFormatJson(const std::string& json) {
    const Members members(json.c_str(), 1);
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

Result<CorvaneLabelCSV> JobRecords::ReadAgain(const Extent& extent, int32_t number) const {
    auto bytes = file_.Read(extent.offset, extent.length);
    if (!bytes) return bytes.GetError();
    // Shorter where the file has been cut since.
    if (bytes->size() != extent.length || HashOf(*bytes) != extent.hash) {
        return Error{Format("%s: the job file has changed since it was checked, in record %d at byte %u",
                            file_.File().SystemPath().c_str(), number, extent.offset)};
    }
    const JobText text(std::move(*bytes));
    mostTextBytesHeldWhileFilling = std::max(mostTextBytesHeldWhileFilling, textBytesHeld);
    const Members members(text->c_str(), number);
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
    for (int32_t number = 1; const Extent& extent : records_) {
        auto read = ReadAgain(extent, number++);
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
