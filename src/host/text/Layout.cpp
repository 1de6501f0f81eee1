#include "host/text/Layout.h"

#include "host/core/WorkCounts.h"
#include "host/text/Characters.h"
#include "host/text/composer/AreaFiller.h"

namespace host {

/// A layout and what it was composed from. Stories with equal inputs may share it, so it never changes.
struct Composition {
    LayoutInputs inputs;
    StoryLayout layout;
};

namespace {

const StoryLayout& LayoutOf(const std::shared_ptr<const Composition>& composition) {
    static const StoryLayout kNone;
    return composition ? composition->layout : kNone;
}

/// Hands a story's text, paragraph by paragraph, to one area after the other. What lies behind the first paragraph
/// that finds no room is never shaped.
class TextFlow {
public:
    TextFlow(const Story& story, std::span<const AnchoredBox> boxes) : story_(story), boxes_(boxes) {}

    void PourInto(AreaFiller& filler) {
        while (position_ < story_.Length()) {
            if (position_ == paragraph_.end) BeginParagraph();
            cluster_ = filler.Add(paragraph_, cluster_, alignment_);
            position_ = paragraph_.clusters[cluster_].start;
            if (position_ < paragraph_.end) return;
        }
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
        cluster_ = 0;
    }

    const Story& story_;
    std::span<const AnchoredBox> boxes_;
    Paragraph paragraph_;
    Alignment alignment_ = Alignment::kLeft;
    size_t cluster_ = 0;
    int32_t position_ = 0;
};

/// Frames that size themselves get their new bounds, in the document and in the inputs.
StoryLayout LayOut(Story& story, LayoutInputs& inputs) {
    StoryLayout layout;
    TextFlow flow(story, inputs.boxes);
    for (size_t index = 0; index < inputs.areas.size(); ++index) {
        TextArea& area = inputs.areas[index];
        AreaFiller filler(area, static_cast<int32_t>(index), layout.lines);
        const size_t linesBefore = layout.lines.size();
        flow.PourInto(filler);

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
    return layout;
}

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag_ = false; }

private:
    bool& flag_;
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
    // that holds one of its own frames comes back here while they are gathered.
    if (cache.checkedAt == LastRevision() || cache.isBeingChecked) return LayoutOf(*cache.composition);

    const ScopedFlag checking(cache.isBeingChecked);
    LayoutInputs inputs = GatherInputs(story);
    if (const auto& present = *cache.composition; !present || inputs != present->inputs) {
        StoryLayout layout = LayOut(story, inputs);
        ++CountedWork().layouts;
        // The copies that share the place may still use what it holds.
        if (*cache.composition && cache.composition.use_count() > 1) {
            cache.composition = std::make_shared<std::shared_ptr<const Composition>>();
        }
        *cache.composition = std::make_shared<const Composition>(Composition{std::move(inputs), std::move(layout)});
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

}  // namespace host
