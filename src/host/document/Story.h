#pragma once

#include <memory>
#include <optional>
#include <span>

#include "host/document/Runs.h"
#include "host/document/TextStyle.h"

namespace host {

class Frame;
class PageItem;
class Table;
struct Composition;

/// Where the composer keeps its work. It is no part of the document. A copy of a story shares the original's place for
/// a composition, and either takes what the place holds for as long as its inputs are those it was composed from.
struct LayoutCache {
    std::shared_ptr<std::shared_ptr<const Composition>> composition;
    /// The LastRevision() at which the inputs were last seen to hold; 0 before the first look, as revisions start at 1.
    uint64_t checkedAt = 0;
    bool isBeingChecked = false;
};

constexpr char16_t kParagraphEnd = u'\r';
constexpr char16_t kLineBreak = u'\n';
constexpr char16_t kTab = u'\t';
/// Takes no room and draws nothing.
constexpr char16_t kEndNestedStyle = u'\x03';
/// Stands in the text for an inline item or a table. Without one, it takes no room and draws nothing.
constexpr char16_t kAnchorCharacter = u'\xFFFC';

struct Anchor {
    int32_t position;
    /// A PageItem or a Table.
    UIDRef object;
};

/// Styled text that flows through threaded frames, runs along one frame's outline, or fills one cell of a table. It is
/// just its characters: there is no closing mark behind them. Ranges are half-open and must lie within the text.
class Story final : public DatabaseObject {
public:
    static constexpr ClassID kBossClass = kStoryBoss;

    explicit Story(const UIDRef& self) : DatabaseObject(kBossClass, self) {}

    const WideString& Text() const { return content_->text; }
    int32_t Length() const { return Text().Length(); }
    const Runs<CharacterStyle>& CharacterRuns() const { return content_->characterRuns; }
    /// A paragraph has the style of its first character.
    const Runs<ParagraphStyle>& ParagraphRuns() const { return content_->paragraphRuns; }
    /// Changes whenever the text, its styles or its anchors do.
    /// Equal revisions mean equal text, styles and anchors, also across rollbacks and in a copy, so that whatever is
    /// derived from them can be cached.
    uint64_t Revision() const { return content_->revision; }

    /// The text takes the character style before it, or at the start the one after it.
    void Insert(int32_t at, const WideString& text);
    void Append(const WideString& text, const CharacterStyle& characterStyle,
                const ParagraphStyle& paragraphStyle = {});
    /// Anchored objects go with their characters. An emptied story keeps the styles of its first character.
    void Delete(int32_t start, int32_t end);

    /// Calls `change` for each run of the range; in an empty story, for the style that the next text will take.
    void Restyle(int32_t start, int32_t end, const std::function<void(CharacterStyle&)>& change);
    /// The same for every paragraph that the range touches.
    void RestyleParagraphs(int32_t start, int32_t end, const std::function<void(ParagraphStyle&)>& change);

    /// In text order.
    const std::vector<Anchor>& Anchors() const { return content_->anchors; }
    std::optional<int32_t> PositionOf(const UIDRef& anchoredObject) const;
    /// Inserts an anchor character and moves the item there from wherever it was.
    void InsertInline(int32_t at, PageItem& item);
    /// Ties an object without a parent to the anchor character that already stands at `position`.
    void TieAnchor(int32_t position, PageItem& item);
    void TieAnchor(int32_t position, Table& table);

    /// The threaded frames in order, or the one frame along whose outline the story runs; none for a cell's.
    const UIDList& Frames() const { return home_->frames; }
    bool IsOnPath() const { return home_->onPath; }
    /// The table of a cell's story, else null.
    Table* GetTable() const;
    /// Where a cell's story stands in Table::Cells().
    size_t CellIndex() const { return home_->cellIndex; }
    /// The first frame of the story, or for a cell's, of the story that holds the table.
    Frame& FirstFrame() const;

    /// Threads a frame that shows no story and holds no graphic to the end, making it a text frame.
    void AppendFrame(Frame& frame);
    /// Puts a story without frames on the outline of a frame that has none there.
    void RunAlong(Frame& frame);

    /// Gives a new story the original's text and styles, without the anchored objects.
    void CopyTextFrom(const Story& original);

    /// Hears of every change to the text.
    ISubject& Subject() { return subject_; }

    LayoutCache& GetLayoutCache() const { return layoutCache_; }

private:
    friend class Frame;
    friend class PageItem;
    friend class Table;

    struct Content {
        WideString text;
        Runs<CharacterStyle> characterRuns;
        Runs<ParagraphStyle> paragraphRuns;
        std::vector<Anchor> anchors;
        uint64_t revision = NextRevision();
    };
    /// Narrow, since a large job has many stories.
    struct Home {
        UIDList frames;
        UID table = kInvalidUID;
        uint32_t cellIndex : 31 = 0;
        bool onPath : 1 = false;
    };

    /// Each change makes a new revision.
    Content& EditContent();
    void AssertRange(int32_t start, int32_t end) const { Assert(0 <= start && start <= end && end <= Length()); }
    void AddAnchor(int32_t position, const DatabaseObject& object);
    /// Leaves the objects that were anchored in the range to the caller.
    std::vector<Anchor> RemoveText(int32_t start, int32_t end);
    std::vector<Anchor> RemoveAllText();
    void RemoveAnchorOf(UID object);
    void RemoveFrame(const Frame& frame);
    void DeleteWithContents();
    static void DeleteObjects(std::span<const Anchor> anchors);

    /// A copy shares the original's until either changes.
    Shared<Content> content_;
    Journalled<Home> home_;
    ISubject subject_;
    mutable LayoutCache layoutCache_;
};

/// A stretch of a story's text.
struct TextRange {
    static TextRange Whole(Story& story) { return {story, 0, story.Length()}; }

    int32_t Length() const { return end - start; }
    WideString Text() const { return story.Text().Substring(start, Length()); }

    Story& story;
    int32_t start;
    int32_t end;
};

}  // namespace host
