#pragma once

#include <concepts>
#include <utility>

#include "host/core/IDs.h"

namespace host {

/// The root of every interface. All interfaces of one boss reach each other and share one reference count.
class IPMUnknown {
public:
    /// The boss's interface of that ID, or null. The pointer is borrowed; an InterfacePtr keeps it alive.
    virtual IPMUnknown* QueryInterface(PMIID iid) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;
    virtual ~IPMUnknown() = default;
};

/// A counted reference to an interface, and so to its boss.
template <class Interface>
class InterfacePtr {
public:
    InterfacePtr() = default;
    explicit InterfacePtr(Interface* target) : target_(target) {
        if (target_) target_->AddRef();
    }
    InterfacePtr(const InterfacePtr& other) : InterfacePtr(other.target_) {}
    InterfacePtr(InterfacePtr&& other) noexcept : target_(std::exchange(other.target_, nullptr)) {}
    template <std::derived_from<Interface> Derived>
    InterfacePtr(const InterfacePtr<Derived>& other) : InterfacePtr(other.get()) {}
    ~InterfacePtr() {
        if (target_) target_->Release();
    }

    InterfacePtr& operator=(InterfacePtr other) noexcept {
        std::swap(target_, other.target_);
        return *this;
    }

    explicit operator bool() const { return target_ != nullptr; }
    Interface* get() const { return target_; }
    Interface* operator->() const { return target_; }
    Interface& operator*() const { return *target_; }

private:
    Interface* target_ = nullptr;
};

/// The interface on the boss of `object`; empty when there is no object or the boss lacks it.
template <class Interface>
InterfacePtr<Interface> Query(const IPMUnknown* object, PMIID iid = Interface::kDefaultIID) {
    return InterfacePtr<Interface>(object ? static_cast<Interface*>(object->QueryInterface(iid)) : nullptr);
}

class IBoolData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IBOOLDATA;

    virtual void Set(bool value) = 0;
    virtual bool Get() const = 0;
};

}  // namespace host
