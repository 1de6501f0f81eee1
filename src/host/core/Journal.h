#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace host {

class IDataBase;

/// What it takes to undo the open command sequences, in all databases.
///
/// Every piece of state carries a stamp: the moment at which it was made or last put on record. A piece is recorded
/// when it first changes within the innermost sequence, unless it was made there. So the journal grows with the number
/// of older pieces touched and not with the number of changes, and it is empty while no sequence is open.
class Journal {
public:
    using Stamp = uint64_t;

    static Journal& Current();

    Stamp Now() const { return now_; }
    /// Whether a piece with that stamp must go on record before it changes.
    bool Needs(Stamp stamp) const { return !levels_.empty() && stamp < levels_.back().began; }
    /// `undo` restores the piece, stamp included. The caller then stamps the piece with Now().
    void Record(const IDataBase& database, Stamp stamp, std::function<void()> undo);

    void Begin();
    /// Undoes the innermost sequence, which stays open.
    void RollBack();
    void End();

    /// A closed database has nothing left to restore.
    void Forget(const IDataBase& database);

    /// The number of open sequences, and of pieces on record.
    size_t Depth() const { return levels_.size(); }
    size_t Size() const;

private:
    struct Entry {
        const IDataBase* database;
        Stamp stamp;
        std::function<void()> undo;
    };
    struct Level {
        Stamp began;
        std::vector<Entry> entries;
    };

    std::vector<Level> levels_;
    Stamp now_ = 0;
};

}  // namespace host
