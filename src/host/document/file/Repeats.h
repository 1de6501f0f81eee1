#pragma once

#include <bit>
#include <unordered_map>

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

/// Mixes the bits of numbers and addresses into a hash, without the cost of hashing them as bytes.
template <class... Values>
size_t HashOf(const Values&... values) {
    const auto bitsOf = [](const auto& value) {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(value)>>) {
            return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(value));
        } else {
            return std::bit_cast<uint64_t>(static_cast<double>(value));
        }
    };
    uint64_t hash = 0;
    ((hash = (hash ^ bitsOf(values)) * 0x9E3779B97F4A7C15), ...);
    return static_cast<size_t>(hash ^ (hash >> 32));
}

}  // namespace host::file
