#pragma once

#include <span>
#include <variant>
#include <vector>

#include "host/core/IDs.h"
#include "host/core/Strings.h"

namespace host {

using Transfer = std::variant<bool, int64_t, WideString>;
using Transfers = std::vector<Transfer>;

/// What a persistent implementation's ReadWrite talks to. The stream is the list of its transfers, and the same calls
/// read or write it. A read past the end or of another type leaves the variable alone and spoils the stream.
class IPMStream {
public:
    static IPMStream ForWriting();
    static IPMStream ForReading(std::span<const Transfer> transfers);

    bool IsReading() const { return reading_; }
    bool IsWriting() const { return !reading_; }
    /// A loop over a count that was read must stop once this is false.
    bool IsGood() const { return good_; }
    /// What a reader has not taken. A stream that was read whole has nothing left.
    size_t UnreadCount() const { return unread_.size(); }

    void XferBool(bool& value);
    void XferInt32(int32_t& value);
    void XferUID(UID& value);
    void XferString(WideString& value);

    Transfers TakeWritten() { return std::move(written_); }

private:
    IPMStream() = default;

    template <class Stored, class Value>
    void XferAs(Value& value);

    Transfers written_;
    std::span<const Transfer> unread_;
    bool reading_ = false;
    bool good_ = true;
};

/// One persistent implementation's stream, as it stands in a file.
struct StoredData {
    ImplementationID implementation{};
    Transfers transfers;

    bool operator==(const StoredData&) const = default;
};

}  // namespace host
