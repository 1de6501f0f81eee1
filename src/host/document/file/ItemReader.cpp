/*
 * Builds page items, and the stories, graphics and tables within them, from JSON records. The
 * methods call each other as the content nests: a group reads its items, a frame its story or
 * graphic, a run an anchored item or table, and a table reads a story for each cell. The depth of
 * that recursion is bounded by the nesting that ReadJson accepts. Threads name frames by UID and a
 * frame may come later in the file, so ReadStory just notes them and ThreadFrames links them
 * afterwards. Until then the JSON tree must stay alive, because the notes point into it.
 */
#include "host/document/file/ItemReader.h"

#include "host/core/Limits.h"
#include "host/document/file/Fields.h"

namespace host::file {
namespace {

// Stands in for natural bounds where there are none to ask for: with a QR code, or a link that
// shows nothing.
constexpr PMRect kUnitSquare{0, 0, 1, 1};

QRCode ReadQRCode(Record& record, const Json& text) {
    const Json* kind = record.Find("qrKind");
    return Require(QRCode::For(kind ? kQRCodeKind.Read(*kind) : QRCodeKind::kPlainText, AsString(text)), text);
}

}  // namespace

PageItem& ItemReader::ReadItem(Record& record) {
    const Json* type = record.Find("type");
    // Tested ahead of kFrameType, which yields a FrameShape and so has no value for a group. An
    // item without a type is a rectangle.
    if (type && AsString(*type) == kGroupType) return ReadGroup(record);
    return ReadFrame(record, type ? kFrameType.Read(*type) : FrameShape::kRectangle);
}

PageItem& ItemReader::ReadNestedItem(const Json& node) {
    Record record(node);
    PageItem& item = ReadItem(record);
    // Nested items have no caller with further keys, so the record can be finished here.
    record.Finish();
    return item;
}

void ItemReader::ReadItemFields(Record& record, PageItem& item) {
    if (const Json* value = record.Find("transform")) {
        const PMMatrix transform = kTransform.Read(*value);
        // A matrix that scales one direction to zero, for example, has no inverse.
        if (!transform.IsInvertible()) Refuse(*value, "must not flatten the item");
        item.SetTransform(transform);
    }
    if (const Json* locked = record.Find("locked")) item.SetLocked(Flag::Read(*locked));
    if (const Json* adornments = record.Find("adornments")) {
        for (const ClassID adornment : ClassList::Read(*adornments)) item.AddAdornment(adornment);
    }
    ObjectMaker::ReadTags(record, item);
}

Group& ItemReader::ReadGroup(Record& record) {
    auto& group = maker_.Make<Group>(record);
    ReadItemFields(record, group);
    for (const Json& child : record.List("items")) group.Append(ReadNestedItem(child));
    return group;
}

Frame& ItemReader::ReadFrame(Record& record, FrameShape shape) {
    auto& frame = maker_.Make<Frame>(record, shape, kBounds.Read(record.Get("bounds")));
    ReadItemFields(record, frame);
    frame.EditStyle() = ReadFields<FrameStyle>(record, FrameStyleFields(maker_.Document()));
    frame.EditTextOptions() = ReadFields<TextFrameOptions>(record, kTextFrameFields);

    const Json* text = record.Find("text");
    const Json* graphic = record.Find("graphic");
    // Refused before either is read, so no story or graphic is made in vain. The whole frame is
    // named, as neither key is wrong by itself. "pathText" is not part of this rule.
    if (text && graphic) Refuse(record.Node(), "a frame cannot hold both text and a graphic");
    if (text) ReadStory(*text).AppendFrame(frame);
    if (graphic) ReadGraphic(*graphic, frame);
    if (const Json* pathText = record.Find("pathText")) ReadStory(*pathText).RunAlong(frame);
    return frame;
}

void ItemReader::ReadGraphic(const Json& node, Frame& frame) {
    frame.MakeGraphicFrame();
    // An empty object means a graphic frame with nothing in it yet. Without this return, the
    // missing "link" would be refused.
    if (AsObject(node).empty()) return;

    Record record(node);
    const Json* code = record.Find("qr");
    // With "qr" present, "link" is never asked for, so Finish refuses a graphic that has both.
    const Link* link = code ? nullptr : &links_.Find(record.Get("link"));
    const Graphic::Source source = link ? Graphic::Source(link->GetUID()) : ReadQRCode(record, *code);
    const PMRect natural = link && link->Shown() ? link->Shown()->NaturalBounds() : kUnitSquare;
    const Json* bounds = record.Find("bounds");

    auto& graphic = maker_.Make<Graphic>(record, source, bounds ? kBounds.Read(*bounds) : natural);
    frame.SetGraphic(graphic);
    // Fitting is for graphics without bounds of their own. It needs the graphic to be in the frame
    // already, and comes before the item fields so that a transform from the file is set last.
    if (!bounds) Fit(frame, Fitting::kProportionally);
    ReadItemFields(record, graphic);
    record.Finish();
}

// A bare string is a whole story in default styles. In an object, the style keys of the story form
// the base on which its runs are read.
Story& ItemReader::ReadStory(const Json& node) {
    if (node.is_string()) {
        auto& story = maker_.MakeImplied<Story>(node);
        story.Append(AsString(node), {});
        return story;
    }
    Record record(node);
    auto& story = maker_.Make<Story>(record);
    const Styles styles = ReadStyles(record, {});
    // An empty story keeps them for its next text.
    story.Append({}, styles.character, styles.paragraph);

    if (const Json* content = record.Find("content"); content && content->is_string()) {
        ReadRun(*content, story, styles);
    } else if (content) {
        for (const Json& run : AsList(*content)) ReadRun(run, story, styles);
    }
    // Find marks the key as known, so Finish accepts it although its frames are looked up later.
    if (const Json* thread = record.Find("thread")) threads_.push_back({&story, thread});
    record.Finish();
    return story;
}

ItemReader::Styles ItemReader::ReadStyles(Record& record, const Styles& inherited) const {
    return {ReadFields(record, CharacterFields(maker_.Document()), inherited.character),
            ReadFields(record, kParagraphFields, inherited.paragraph)};
}

void ItemReader::ReadRun(const Json& node, Story& story, const Styles& inherited) {
    if (node.is_string()) return story.Append(AsString(node), inherited.character, inherited.paragraph);

    Record record(node);
    const Styles styles = ReadStyles(record, inherited);
    // Objects in text hang on one anchor character. It was just appended, so it is the last one:
    // after "ab" the length is 3 and the object is tied at 2. The object has been read completely
    // by the time this runs.
    const auto anchor = [&](auto& object) {
        story.Append(std::u16string{kAnchorCharacter}, styles.character, styles.paragraph);
        story.TieAnchor(story.Length() - 1, object);
    };
    // The first of "item", "table" and "text" that is found decides; another one beside it was
    // never asked for and is refused by Finish.
    if (const Json* item = record.Find("item")) {
        anchor(ReadNestedItem(*item));
    } else if (const Json* table = record.Find("table")) {
        anchor(ReadTable(*table));
    } else {
        story.Append(AsString(record.Get("text")), styles.character, styles.paragraph);
    }
    record.Finish();
}

Table& ItemReader::ReadTable(const Json& node) {
    Record record(node);
    auto format = ReadFields<TableFormat>(record, TableFields(maker_.Document()));
    const std::span<const Json> cellNodes = record.List("cells");
    // Checked before the loop, so that a list that is too long makes no stories.
    if (Count(cellNodes) > limits::kMaxTableCells) {
        Refuse(node, "a table holds at most " + std::to_string(limits::kMaxTableCells) + " cells");
    }
    UIDList cells;
    for (const Json& cell : cellNodes) cells.push_back(ReadStory(cell).GetUIDRef());
    // Three columns and two rows need exactly 6 cells. No cells at all is a case of its own, since
    // 0 would match 0 columns.
    if (cells.empty() || cells.size() != format.columnWidths.size() * format.rowHeights.size()) {
        Refuse(node, "a table needs columns and rows, and one cell for each column of each row");
    }
    auto& table = maker_.Make<Table>(record, std::move(format), std::move(cells));
    record.Finish();
    return table;
}

// Runs after the reading, when each story already has the frame it was read in; the listed frames
// follow in the order of the list. Stories on a path or in a table have no such frame and are
// refused.
void ItemReader::ThreadFrames() const {
    for (const auto& [story, frames] : threads_) {
        if (story->IsOnPath() || story->GetTable()) Refuse(*frames, "only the text of a frame can be threaded");
        for (const Json& uid : AsList(*frames)) {
            auto& frame = maker_.Find<Frame>(uid, "frame");
            // Checked right before the frame is appended, so it also sees what earlier threads did
            // to the frame.
            if (frame.Role() != FrameRole::kPlainShape) Refuse(uid, "that frame already holds text or a graphic");
            story->AppendFrame(frame);
        }
    }
}

}  // namespace host::file
