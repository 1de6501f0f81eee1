#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/Immutable.h"

namespace host {

/// The styles of a text, as runs that cover it without gaps. Neighbours differ. An empty text keeps one empty run,
/// whose style the next insertion takes. Runs share their styles, with each other and with copies of them, so a copy
/// costs a pointer for each run.
template <class Style>
class Runs {
public:
    struct Run {
        /// It starts where the one before it ends.
        int32_t end;
        Immutable<Style> style;

        bool operator==(const Run&) const = default;
    };

    Runs() = default;

    const std::vector<Run>& List() const { return runs_; }

    /// The run that holds the character; the last one at the end of the text.
    size_t IndexAt(int32_t position) const {
        const auto holder = std::ranges::upper_bound(runs_, position, {}, &Run::end);
        return std::min(static_cast<size_t>(holder - runs_.begin()), runs_.size() - 1);
    }
    const Style& At(int32_t position) const { return *runs_[IndexAt(position)].style; }

    /// Lengthens the run that holds the character.
    void Grow(int32_t position, int32_t length) {
        for (size_t index = IndexAt(position); index < runs_.size(); ++index) runs_[index].end += length;
    }

    void Append(int32_t length, const Style& style) {
        const int32_t end = runs_.back().end;
        if (end == 0 && runs_.back().style != style) runs_.back().style = Immutable(style);
        if (length > 0 && runs_.back().style != style) runs_.push_back({end, Immutable(style)});
        runs_.back().end += length;
    }

    void Remove(int32_t start, int32_t end) {
        for (Run& run : runs_) run.end -= std::clamp(run.end, start, end) - start;
        Tidy();
    }

    /// What Remove leaves of the whole text, made without copying the rest.
    Runs Emptied() const { return Runs(runs_.front().style); }

    /// In an empty text it changes the style that is kept.
    void Change(int32_t start, int32_t end, const std::function<void(Style&)>& change) {
        if (runs_.back().end == 0) return runs_.back().style.Update(change);
        SplitAt(start);
        SplitAt(end);
        for (Run& run : runs_) {
            if (run.end > start && run.end <= end) run.style.Update(change);
        }
        Tidy();
    }

    bool operator==(const Runs&) const = default;

private:
    explicit Runs(Immutable<Style> style) : runs_{Run{0, std::move(style)}} {}

    void SplitAt(int32_t position) {
        const size_t index = IndexAt(position);
        const int32_t runStart = index == 0 ? 0 : runs_[index - 1].end;
        if (position > runStart && position < runs_[index].end) {
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(index), Run{position, runs_[index].style});
        }
    }

    /// Drops empty runs and joins equal neighbours. If all are empty, the first one stays.
    void Tidy() {
        size_t last = 0;
        for (size_t index = 1; index < runs_.size(); ++index) {
            Run& run = runs_[index];
            if (run.end == runs_[last].end) continue;
            if (runs_[last].end > 0 && run.style != runs_[last].style) ++last;
            if (last != index) runs_[last] = std::move(run);
        }
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(last) + 1, runs_.end());
    }

    std::vector<Run> runs_{Run{0, {}}};
};

}  // namespace host
