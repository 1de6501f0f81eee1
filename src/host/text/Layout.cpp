#include "host/text/Layout.h"

#include <utility>

#include "host/core/WorkCounts.h"
#include "host/text/Characters.h"
#include "host/text/composer/AreaFiller.h"

namespace host {
namespace {

/// The compositions that hold lines, from the least recently used. Stories are composed on one thread. It has no
/// destructor, so that a composition that goes as late as the program's static objects still finds it.
class RecentCompositions {
public:
    void Append(const Composition& composition);
    void Remove(const Composition& composition);
    void MoveToEnd(const Composition& composition) {
        Remove(composition);
        Append(composition);
    }
    const Composition& Oldest() const { return *oldest_; }
    size_t Size() const { return size_; }

private:
    const Composition* oldest_ = nullptr;
    const Composition* newest_ = nullptr;
    size_t size_ = 0;
};

constinit RecentCompositions recent;

/// Compose calls that have not returned, whose callers may hold what an earlier call returned.
constinit int32_t composing = 0;

}  // namespace

/// A layout and what it was composed from. Stories with equal inputs may share it, so it never changes. It lives in
/// the place that they share, and it alone, so that giving it back there gives it back to all of them.
struct Composition {
    Composition(LayoutInputs composedFrom, StoryLayout composed, std::shared_ptr<const Composition>& home)
        : inputs(std::move(composedFrom)), layout(std::move(composed)), place(home) {
        recent.Append(*this);
    }
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;
    ~Composition() { recent.Remove(*this); }

    LayoutInputs inputs;
    StoryLayout layout;
    std::shared_ptr<const Composition>& place;
    /// Its neighbours among the recent ones.
    mutable const Composition* older = nullptr;
    mutable const Composition* newer = nullptr;
};

namespace {

void RecentCompositions::Append(const Composition& composition) {
    composition.older = newest_;
    composition.newer = nullptr;
    (newest_ ? newest_->newer : oldest_) = &composition;
    newest_ = &composition;
    ++size_;
}

void RecentCompositions::Remove(const Composition& composition) {
    (composition.older ? composition.older->newer : oldest_) = composition.newer;
    (composition.newer ? composition.newer->older : newest_) = composition.older;
    --size_;
}

/// Marks it as used last.
const StoryLayout& LayoutOf(const std::shared_ptr<const Composition>& composition) {
    static const StoryLayout kNone;
    if (!composition) return kNone;
    recent.MoveToEnd(*composition);
    return composition->layout;
}

/// Hands a story's text, paragraph by paragraph, to one area after the other, and tells which of its characters the
/// faces lack as it shapes them.
class TextFlow {
public:
    TextFlow(const Story& story, std::span<const AnchoredBox> boxes, std::vector<MissingGlyph>& missing)
        : story_(story), boxes_(boxes), missing_(missing) {}

    void PourInto(AreaFiller& filler) {
        while (position_ < story_.Length()) {
            if (position_ == paragraph_.end) BeginParagraph();
            cluster_ = filler.Add(paragraph_, cluster_, alignment_);
            position_ = paragraph_.clusters[cluster_].start;
            if (position_ < paragraph_.end) return;
        }
    }

    /// Where a table found no room, the rows of it that do. Only the last area does this: in any other, the table
    /// moves on whole to the next.
    void PourRowsThatFitInto(AreaFiller& filler) {
        if (position_ < paragraph_.end && paragraph_.Table()) filler.AddRowsThatFit(paragraph_, alignment_);
    }

    /// What found no room is shaped too, only to learn what its faces lack, so that a missing character is reported
    /// wherever it stands.
    void ShapeRest() {
        for (position_ = paragraph_.end; position_ < story_.Length(); position_ = paragraph_.end) BeginParagraph();
    }

    /// Whether more than white space is left.
    bool HasContentLeft() const {
        const auto rest = std::u16string_view(story_.Text().Units()).substr(static_cast<size_t>(position_));
        return (!boxes_.empty() && boxes_.back().position >= position_) ||
               std::ranges::any_of(rest, [](char16_t each) { return !IsControl(each) && !IsSpace(each); });
    }

private:
    void BeginParagraph() {
        // After a line break or a table, the alignment goes on.
        if (position_ == 0 || story_.Text()[position_ - 1] == kParagraphEnd) {
            alignment_ = story_.ParagraphRuns().At(position_).alignment;
        }
        paragraph_ = Itemize(story_, boxes_, position_);
        Shape(paragraph_);
        AppendMissingGlyphs(paragraph_, missing_);
        cluster_ = 0;
    }

    const Story& story_;
    std::span<const AnchoredBox> boxes_;
    std::vector<MissingGlyph>& missing_;
    Paragraph paragraph_;
    Alignment alignment_ = Alignment::kLeft;
    size_t cluster_ = 0;
    int32_t position_ = 0;
};

/// Frames that size themselves get their new bounds, in the document and in the inputs.
StoryLayout LayOut(Story& story, LayoutInputs& inputs) {
    StoryLayout layout;
    TextFlow flow(story, inputs.boxes, layout.missing);
    for (size_t index = 0; index < inputs.areas.size(); ++index) {
        TextArea& area = inputs.areas[index];
        AreaFiller filler(area, static_cast<int32_t>(index), layout.lines);
        const size_t linesBefore = layout.lines.size();
        flow.PourInto(filler);
        if (index + 1 == inputs.areas.size()) flow.PourRowsThatFitInto(filler);

        // A frame too low for its first line keeps its width, rather than vanish.
        if (area.options.autoSize == AutoSize::kWidth &&
            (layout.lines.size() > linesBefore || !flow.HasContentLeft())) {
            area.bounds = filler.FittedBounds(story.ParagraphRuns().At(0).alignment);
            auto& frame = story.Frames()[index].Get<Frame>();
            if (frame.Bounds() != area.bounds) frame.SetBounds(area.bounds);
        }
        filler.Finish();
    }
    layout.overset = flow.HasContentLeft();
    flow.ShapeRest();
    return layout;
}

/// Gives a variable a value for as long as it lives, and then back the one that it had.
template <class Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, Value value) : variable_(variable), before_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = before_; }

private:
    Value& variable_;
    Value before_;
};

}  // namespace

const Line* StoryLayout::LineAt(int32_t position) const {
    const auto holder = std::ranges::upper_bound(lines, position, {}, &Line::end);
    return holder != lines.end() && holder->start <= position ? &*holder : nullptr;
}

std::span<const Line> StoryLayout::LinesInFrame(int32_t frameIndex) const {
    return {std::ranges::lower_bound(lines, frameIndex, {}, &Line::frameIndex),
            std::ranges::upper_bound(lines, frameIndex, {}, &Line::frameIndex)};
}

const StoryLayout& Compose(Story& story) {
    LayoutCache& cache = story.GetLayoutCache();
    if (!cache.composition) cache.composition = std::make_shared<std::shared_ptr<const Composition>>();
    // Gathering the inputs visits all the story's frames, which painting must not do once for each of them. And a story
    // that holds one of its own frames comes back here while they are gathered. A place that gave back its lines is
    // checked again.
    const bool isChecked = cache.checkedAt == LastRevision() && *cache.composition;
    if (isChecked || cache.isBeingChecked) return LayoutOf(*cache.composition);

    const ScopedValue checking(cache.isBeingChecked, true);
    // Counts the calls that are running.
    const ScopedValue running(composing, composing + 1);
    LayoutInputs inputs = GatherInputs(story);
    if (const auto& present = *cache.composition; !present || inputs != present->inputs) {
        StoryLayout layout = LayOut(story, inputs);
        ++CountedWork().layouts;
        // The copies that share the place may still use what it holds.
        if (*cache.composition && cache.composition.use_count() > 1) {
            cache.composition = std::make_shared<std::shared_ptr<const Composition>>();
        }
        std::shared_ptr<const Composition>& place = *cache.composition;
        place = std::make_shared<const Composition>(std::move(inputs), std::move(layout), place);
    }
    cache.checkedAt = LastRevision();
    return LayoutOf(*cache.composition);
}

void ForgetLayout(Story& story) {
    LayoutCache& cache = story.GetLayoutCache();
    Assert(!cache.isBeingChecked);
    // Only this story's hold: copies that share the place keep what it holds.
    cache = {};
}

void GiveBackLayouts() {
    // A step that ends while a story is composed, in an observer of a frame that sized itself, say, leaves them to the
    // next: whoever called that Compose may hold what other calls returned.
    if (composing > 0) return;
    // Each leaves the list as it goes.
    while (recent.Size() > kHeldCompositions) recent.Oldest().place = nullptr;
}

}  // namespace host
