/*
 * Carries typed values to or from a list through the same Xfer calls, in the direction that the
 * factory function fixed. XferAs does the work for each type, and a spoiled stream gives out
 * nothing more. A reading stream only views the caller's transfers, which must outlive it.
 */
#include "host/core/Stream.h"

#include <utility>

namespace host {

IPMStream IPMStream::ForWriting() {
    // Enough for the streams of most implementations, which are written whenever an object is copied or saved.
    constexpr size_t kTypicalLength = 8;
    IPMStream stream;
    stream.written_.reserve(kTypicalLength);
    return stream;
}

IPMStream IPMStream::ForReading(std::span<const Transfer> transfers) {
    IPMStream stream;
    stream.unread_ = transfers;
    stream.reading_ = true;
    return stream;
}

template <class Stored, class Value>
void IPMStream::XferAs(Value& value) {
    if (IsWriting()) {
        written_.emplace_back(std::in_place_type<Stored>, value);
        return;
    }
    const Stored* stored = unread_.empty() ? nullptr : std::get_if<Stored>(&unread_.front());
    good_ = good_ && stored;
    // `stored` is dereferenced only while good_ shows it to be non-null. A stored 3000000000 does
    // not fit XferInt32 and spoils the stream.
    if constexpr (std::is_same_v<Stored, int64_t>) good_ = good_ && std::in_range<Value>(*stored);
    if (!good_) return;

    value = static_cast<Value>(*stored);
    unread_ = unread_.subspan(1);
}

void IPMStream::XferBool(bool& value) {
    XferAs<bool>(value);
}

void IPMStream::XferInt32(int32_t& value) {
    XferAs<int64_t>(value);
}

void IPMStream::XferUID(UID& value) {
    uint32_t number = ToNumber(value);
    XferAs<int64_t>(number);
    value = UID{number};
}

void IPMStream::XferString(WideString& value) {
    XferAs<WideString>(value);
}

}  // namespace host
