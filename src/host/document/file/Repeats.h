#pragma once

#include <unordered_map>

#include "host/core/Hash.h"
#include "host/document/file/JsonWriter.h"

namespace host::file {

/// Members that a document repeats, such as the look of an item on every copy of its page, written once and then
/// appended again wherever what they were written from is equal. `Key` holds that and has `Hash()`.
template <class Key>
class Repeats {
public:
    /// Writes the members with `writeMembers` the first time, and again where the writer stands otherwise.
    void Write(JsonWriter& out, const Key& key, const auto& writeMembers) {
        auto [known, isNew] = fragments_.try_emplace(key);
        if (!isNew && out.Repeat(known->second)) return;
        if (isNew && fragments_.size() > kMostKept) {
            // A document that repeats little keeps no more than this.
            fragments_.clear();
            known = fragments_.try_emplace(key).first;
        }
        known->second = out.Record(writeMembers);
    }

private:
    static constexpr size_t kMostKept = 1024;

    struct ByHash {
        size_t operator()(const Key& key) const { return key.Hash(); }
    };

    std::unordered_map<Key, JsonWriter::Fragment, ByHash> fragments_;
};

}  // namespace host::file
