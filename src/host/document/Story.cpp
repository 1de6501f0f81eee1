/*
 * Edits a story's text together with what depends on its positions: the character runs, the
 * paragraph runs and the sorted anchors of inline items and tables. Edits of text and style finish
 * by notifying the subject, once all of these agree. RemoveText hands back the anchors it cut out,
 * so that Delete can delete their objects while a detached item lives on. The story also records
 * its home: threaded frames, one outline or a table.
 */
#include "host/document/Story.h"

#include "host/core/Limits.h"
#include "host/document/Frame.h"
#include "host/document/Table.h"

namespace host {
namespace {

/// Unlike std::clamp, it also replaces a NaN.
double Bounded(double value, double lowest, double highest) {
    // fmax returns the other argument for a NaN, so a NaN ends up as the lowest value.
    return std::fmin(std::fmax(value, lowest), highest);
}

void KeepWithinLimits(CharacterStyle& style) {
    style.pointSize = Bounded(style.pointSize, limits::kMinPointSize, limits::kMaxPointSize);
    style.leading = Bounded(style.leading, 0.0, limits::kMaxPageSide);
    style.kerning = Bounded(style.kerning, limits::kMinKerning, limits::kMaxKerning);
    style.horizontalScale = Bounded(style.horizontalScale, limits::kMinTextScale, limits::kMaxTextScale);
    style.verticalScale = Bounded(style.verticalScale, limits::kMinTextScale, limits::kMaxTextScale);
}

auto FirstAnchorFrom(std::vector<Anchor>& anchors, int32_t position) {
    return std::ranges::lower_bound(anchors, position, {}, &Anchor::position);
}

void ShiftAnchors(std::vector<Anchor>& anchors, int32_t from, int32_t by) {
    std::for_each(FirstAnchorFrom(anchors, from), anchors.end(), [by](Anchor& anchor) { anchor.position += by; });
}

}  // namespace

void Story::Insert(int32_t at, const WideString& text) {
    AssertRange(at, at);
    if (text.empty()) return;

    Content& content = EditContent();
    // New text takes the character style of what precedes it, but the paragraph style of what
    // stands at the position. With both kinds of run ending at 5 and 9, three characters inserted
    // at 5 give character runs to 8 and 12, and paragraph runs to 5 and 12.
    content.characterRuns.Grow(std::max(at - 1, 0), text.Length());
    content.paragraphRuns.Grow(at, text.Length());
    // An anchor exactly at the position moves too, since the text goes in front of it.
    ShiftAnchors(content.anchors, at, text.Length());
    content.text.Insert(at, text);
    subject_.Notify(Change::kTextInserted);
}

void Story::Append(const WideString& text, const CharacterStyle& characterStyle, const ParagraphStyle& paragraphStyle) {
    CharacterStyle bounded = characterStyle;
    KeepWithinLimits(bounded);

    Content& content = EditContent();
    // An empty text is not skipped here: in an empty story it still sets the styles that the next
    // insertion takes.
    content.paragraphRuns.Append(text.Length(), paragraphStyle);
    content.characterRuns.Append(text.Length(), bounded);
    content.text += text;
    subject_.Notify(Change::kTextInserted);
}

void Story::Delete(int32_t start, int32_t end) {
    AssertRange(start, end);
    // The anchors are out of the story before their objects are deleted.
    if (start < end) DeleteObjects(RemoveText(start, end));
}

std::vector<Anchor> Story::RemoveText(int32_t start, int32_t end) {
    if (start == 0 && end == Length()) return RemoveAllText();

    Content& content = EditContent();
    content.text.Remove(start, end - start);
    content.characterRuns.Remove(start, end);
    content.paragraphRuns.Remove(start, end);

    const auto first = FirstAnchorFrom(content.anchors, start);
    const auto last = FirstAnchorFrom(content.anchors, end);
    std::vector<Anchor> removed(first, last);
    content.anchors.erase(first, last);
    // Removing 3 to 5 drops an anchor at 4 and moves one at 7 to 5.
    ShiftAnchors(content.anchors, end, start - end);
    subject_.Notify(Change::kTextDeleted);
    return removed;
}

std::vector<Anchor> Story::RemoveAllText() {
    // This must be a copy, taken before the content that holds the anchors is replaced.
    std::vector<Anchor> removed = Anchors();
    // A page copy shares its original's text until it changes, so what is to be deleted is not copied first.
    content_.ShareWith(
        *this, Shared(Content{.characterRuns = CharacterRuns().Emptied(), .paragraphRuns = ParagraphRuns().Emptied()}));
    subject_.Notify(Change::kTextDeleted);
    return removed;
}

void Story::Restyle(int32_t start, int32_t end, const std::function<void(CharacterStyle&)>& change) {
    AssertRange(start, end);
    Runs<CharacterStyle> runs = CharacterRuns();
    runs.Change(start, end, [&](CharacterStyle& style) {
        change(style);
        // The limits apply before the comparison below, so asking twice for a size above the
        // maximum changes nothing the second time.
        KeepWithinLimits(style);
    });
    // Setting what is already set is common, and must not cost a composition.
    if (runs == CharacterRuns()) return;
    EditContent().characterRuns = std::move(runs);
    subject_.Notify(Change::kTextRestyled);
}

void Story::RestyleParagraphs(int32_t start, int32_t end, const std::function<void(ParagraphStyle&)>& change) {
    AssertRange(start, end);
    const WideString& text = Text();
    // The range grows to whole paragraphs, and an empty one first takes in the next character. In
    // "ab|cd|", with | as the paragraph end, 4 to 4 becomes 4 to 5 and then 3 to 6.
    end = std::min(std::max(end, start + 1), Length());
    while (start > 0 && text[start - 1] != kParagraphEnd) --start;
    while (end < Length() && text[end - 1] != kParagraphEnd) ++end;

    Runs<ParagraphStyle> runs = ParagraphRuns();
    runs.Change(start, end, change);
    if (runs == ParagraphRuns()) return;
    EditContent().paragraphRuns = std::move(runs);
    subject_.Notify(Change::kTextRestyled);
}

std::optional<int32_t> Story::PositionOf(const UIDRef& anchoredObject) const {
    const auto found = std::ranges::find(Anchors(), anchoredObject, &Anchor::object);
    return found == Anchors().end() ? std::nullopt : std::optional(found->position);
}

void Story::InsertInline(int32_t at, PageItem& item) {
    // Detaching an item from this same story would remove a character here, and the position might
    // no longer be right.
    Assert(item.Parent() != GetUIDRef());
    item.Detach();
    // The character has to be there first, because AddAnchor asserts that it finds one without an
    // anchor.
    Insert(at, std::u16string{kAnchorCharacter});
    TieAnchor(at, item);
}

void Story::TieAnchor(int32_t position, PageItem& item) {
    item.AttachTo(*this);
    AddAnchor(position, item);
}

void Story::TieAnchor(int32_t position, Table& table) {
    Assert(*table.story_ == kInvalidUID);
    table.story_.Edit(table) = GetUID();
    AddAnchor(position, table);
}

void Story::AddAnchor(int32_t position, const DatabaseObject& object) {
    AssertRange(position, position + 1);
    std::vector<Anchor>& anchors = EditContent().anchors;
    // This is the first anchor at or after the position, so inserting there keeps the list sorted,
    // as the binary searches need.
    const auto place = FirstAnchorFrom(anchors, position);
    Assert(Text()[position] == kAnchorCharacter && (place == anchors.end() || place->position != position));
    anchors.insert(place, {position, object.GetUIDRef()});
}

void Story::RemoveAnchorOf(UID object) {
    const int32_t position = PositionOf(Ref(object)).value();
    // The returned anchor is dropped on purpose: the object itself stays, and Detach may be about
    // to move it elsewhere.
    RemoveText(position, position + 1);
}

Table* Story::GetTable() const {
    return Ref(home_->table).Find<Table>();
}

Frame& Story::FirstFrame() const {
    const Table* table = GetTable();
    // A story in a table has no frame of its own, so this climbs to the story that holds the
    // table, through nested tables if need be.
    return table ? table->GetStory().FirstFrame() : Frames().at(0).Get<Frame>();
}

void Story::AppendFrame(Frame& frame) {
    // A story has one kind of home, so one on a path or in a table cannot be threaded through
    // frames.
    Assert(!IsOnPath() && !GetTable() && !frame.GetStory() && !frame.GetGraphic());
    Frame::Contents& contents = frame.contents_.Edit(frame);
    contents.role = FrameRole::kText;
    contents.story = GetUID();
    home_.Edit(*this).frames.push_back(frame.GetUIDRef());
}

void Story::RunAlong(Frame& frame) {
    Assert(Frames().empty() && !GetTable() && !frame.GetPathStory());
    // The frame's role stays as it is, so it can hold a graphic or show another story as well.
    frame.contents_.Edit(frame).pathStory = GetUID();
    home_.Edit(*this) = {.frames = {frame.GetUIDRef()}, .onPath = true};
}

void Story::RemoveFrame(const Frame& frame) {
    std::erase(home_.Edit(*this).frames, frame.GetUIDRef());
    // The story deletes itself with its last frame, so a caller must not use it afterwards.
    if (Frames().empty()) DeleteWithContents();
}

Story::Content& Story::EditContent() {
    Content& content = content_.Edit(*this);
    // Editing made a new revision, which the content now carries.
    content.revision = LastRevision();
    return content;
}

void Story::CopyTextFrom(const Story& original) {
    Assert(Length() == 0);
    if (!original.Anchors().empty()) {
        // An anchored object belongs to one story, so the anchors are left out. The anchor
        // characters come along, and wait for TieAnchor to give them objects of their own.
        EditContent() = {original.Text(), original.CharacterRuns(), original.ParagraphRuns()};
        return;
    }
    // The same text in the same frame composes the same way, so a page copy's text is not set again until it changes.
    content_.ShareWith(*this, original.content_);
    if (!original.layoutCache_.composition) {
        // The outer pointer is a slot that both stories share. It is made even while empty, so a
        // composition that one of them puts there later is found by the other.
        original.layoutCache_.composition = std::make_shared<std::shared_ptr<const Composition>>();
    }
    layoutCache_.composition = original.layoutCache_.composition;
}

void Story::DeleteWithContents() {
    // The objects go first, as only the story's anchors lead to them.
    DeleteObjects(Anchors());
    GetDataBase().Delete(GetUID());
}

void Story::DeleteObjects(std::span<const Anchor> anchors) {
    for (const Anchor& anchor : anchors) {
        if (auto* table = anchor.object.Find<Table>()) {
            table->DeleteWithCells();
        } else {
            // Delete would not do here: it detaches the item, which looks up an anchor that
            // RemoveText may already have taken out.
            anchor.object.Get<PageItem>().DeleteUnlisted();
        }
    }
}

}  // namespace host
