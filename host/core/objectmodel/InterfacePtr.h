#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/Instantiate.h"

#include <utility>

// Tag asking InterfacePtr to query the interface's own kDefaultIID.
struct UseDefaultIID {};

// Owns one reference to an interface and releases it when it goes. It is null-safe
// throughout: querying a null object, a null database or UID 0 gives a null pointer, and a
// null pointer releases nothing. The adopting constructor takes over a reference the caller
// already holds (from a Query... or Create... function).
template <class T>
class InterfacePtr {
public:
    InterfacePtr() = default;
    explicit InterfacePtr(T* adopted) : mPtr(adopted) {}

    InterfacePtr(const IPMUnknown* object, PMIID interfaceID) : mPtr(Query(object, interfaceID)) {}
    InterfacePtr(const IPMUnknown* object, UseDefaultIID) : InterfacePtr(object, T::kDefaultIID) {}

    template <class U>
    InterfacePtr(const InterfacePtr<U>& object, PMIID interfaceID)
        : InterfacePtr(object.get(), interfaceID)
    {}
    template <class U>
    InterfacePtr(const InterfacePtr<U>& object, UseDefaultIID)
        : InterfacePtr(object.get(), T::kDefaultIID)
    {}

    InterfacePtr(IDataBase* db, UID uid, PMIID interfaceID)
        : mPtr(static_cast<T*>(InstantiateObject(db, uid, interfaceID)))
    {}
    InterfacePtr(IDataBase* db, UID uid, UseDefaultIID) : InterfacePtr(db, uid, T::kDefaultIID) {}
    InterfacePtr(const UIDRef& ref, PMIID interfaceID)
        : mPtr(static_cast<T*>(InstantiateObject(ref, interfaceID)))
    {}
    InterfacePtr(const UIDRef& ref, UseDefaultIID) : InterfacePtr(ref, T::kDefaultIID) {}

    // Taking over another InterfacePtr's pointer would steal its reference: query instead.
    template <class U>
    explicit InterfacePtr(const InterfacePtr<U>& other) = delete;

    InterfacePtr(const InterfacePtr& other) : mPtr(other.mPtr)
    {
        if (mPtr) {
            mPtr->AddRef();
        }
    }
    InterfacePtr(InterfacePtr&& other) noexcept : mPtr(std::exchange(other.mPtr, nullptr)) {}

    InterfacePtr& operator=(const InterfacePtr& other)
    {
        if (other.mPtr) {
            other.mPtr->AddRef();
        }
        reset(other.mPtr);
        return *this;
    }
    InterfacePtr& operator=(InterfacePtr&& other) noexcept
    {
        if (this != &other) {
            reset(std::exchange(other.mPtr, nullptr));
        }
        return *this;
    }

    ~InterfacePtr() { reset(); }

    T* get() const { return mPtr; }
    T* operator->() const { return mPtr; }
    T& operator*() const { return *mPtr; }
    // Converts to the raw pointer (borrowed: the reference stays here), so an InterfacePtr can
    // be passed wherever the interface pointer is expected, and tested like one.
    operator T*() const { return mPtr; }  // NOLINT: implicit by design

    // Gives up ownership: the caller now holds the reference.
    T* forget() { return std::exchange(mPtr, nullptr); }

    // Releases the current reference and adopts `adopted`.
    void reset(T* adopted = nullptr)
    {
        T* old = std::exchange(mPtr, adopted);
        if (old) {
            old->Release();
        }
    }

private:
    static T* Query(const IPMUnknown* object, PMIID interfaceID)
    {
        return object ? static_cast<T*>(object->QueryInterface(interfaceID)) : nullptr;
    }

    T* mPtr = nullptr;
};

template <class T, class U>
bool operator==(const InterfacePtr<T>& a, const InterfacePtr<U>& b)
{
    return static_cast<const IPMUnknown*>(a.get()) == static_cast<const IPMUnknown*>(b.get());
}
template <class T>
bool operator==(const InterfacePtr<T>& a, std::nullptr_t)
{
    return a.get() == nullptr;
}
template <class T>
bool operator!=(const InterfacePtr<T>& a, std::nullptr_t)
{
    return a.get() != nullptr;
}
