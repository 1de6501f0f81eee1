#pragma once

#include <concepts>
#include <memory>

namespace host {

/// A value that its copies share and that nobody changes in place, so that copying one costs a pointer. It compares as
/// the value does.
template <class Value>
class Immutable {
public:
    /// Every default shares one value, so that it costs no allocation.
    Immutable() : value_(Default()) {}
    explicit Immutable(Value value) : value_(std::make_shared<const Value>(std::move(value))) {}

    const Value& operator*() const { return *value_; }
    const Value* operator->() const { return value_.get(); }

    /// Gives this one alone the changed value; whoever shares the old one keeps it. An unchanged value stays shared.
    template <std::invocable<Value&> Change>
    void Update(Change&& change) {
        Value changed = *value_;
        std::forward<Change>(change)(changed);
        if (changed != *value_) value_ = std::make_shared<const Value>(std::move(changed));
    }

    bool operator==(const Immutable& other) const { return value_ == other.value_ || *value_ == *other.value_; }
    bool operator==(const Value& other) const { return *value_ == other; }

private:
    static const std::shared_ptr<const Value>& Default() {
        static const auto kDefault = std::make_shared<const Value>();
        return kDefault;
    }

    std::shared_ptr<const Value> value_;
};

}  // namespace host
