/*
 * Keeps a stack of levels, one for each open sequence, holding the functions that restore older
 * pieces. Begin and End must pair up, and RollBack comes before the End of its level.
 */
#include "host/core/Journal.h"

#include "host/core/Errors.h"

namespace host {

Journal& Journal::Current() {
    static Journal journal;
    return journal;
}

void Journal::Record(const IDataBase& database, Stamp stamp, std::function<void()> undo) {
    Assert(Needs(stamp));
    levels_.back().entries.push_back({&database, stamp, std::move(undo)});
}

void Journal::Begin() {
    // Counting up first makes every earlier stamp smaller than `began`, while pieces stamped from
    // now on need no record.
    levels_.push_back({++now_});
}

void Journal::RollBack() {
    Assert(!levels_.empty());
    // Newest first.
    for (auto& entries = levels_.back().entries; !entries.empty(); entries.pop_back()) entries.back().undo();
}

void Journal::End() {
    Assert(!levels_.empty());
    Level ended = std::move(levels_.back());
    levels_.pop_back();
    for (Entry& entry : ended.entries) {
        // If the outer level began at 3, an entry stamped 2 moves out to it, while one stamped 4
        // is dropped. After the outermost level, none is kept.
        if (Needs(entry.stamp)) levels_.back().entries.push_back(std::move(entry));
    }
}

void Journal::Forget(const IDataBase& database) {
    for (Level& level : levels_) {
        std::erase_if(level.entries, [&](const Entry& entry) { return entry.database == &database; });
    }
}

size_t Journal::Size() const {
    size_t size = 0;
    for (const Level& level : levels_) size += level.entries.size();
    return size;
}

}  // namespace host
