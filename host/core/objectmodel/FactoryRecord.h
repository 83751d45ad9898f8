#pragma once

#include "host/core/base/TypedID.h"

#include <cstddef>

class IPMStream;
class IPMUnknown;
class FactoryList;

// One implementation class as the host sees it: its ID and the functions that create it for a
// boss, destroy it, tell its size and (persistent implementations only) read or write its
// persistent fields. Each library keeps its records in one FactoryList; a record links itself
// to the front of its list when the library's static objects are initialised, so the list
// holds the records newest first. Records live as long as their library.
struct FactoryRecord {
    using CreateFunction = IPMUnknown* (*)(IPMUnknown* boss);
    using DestroyFunction = void (*)(IPMUnknown* implementation);
    using SizeFunction = std::size_t (*)();
    using ReadWriteFunction = void (*)(IPMUnknown* implementation, IPMStream& stream,
                                       ImplementationID id);

    FactoryRecord(FactoryList& list, ImplementationID id, CreateFunction create,
                  DestroyFunction destroy, SizeFunction size, ReadWriteFunction readWrite);

    FactoryRecord(const FactoryRecord&) = delete;
    FactoryRecord& operator=(const FactoryRecord&) = delete;

    bool IsPersistent() const { return mReadWrite != nullptr; }

    ImplementationID mImplementationID;
    CreateFunction mCreate;
    DestroyFunction mDestroy;
    SizeFunction mSize;
    ReadWriteFunction mReadWrite;
    const FactoryRecord* mNext = nullptr;
};

// The factory records of one library. It is constant-initialised, so records of any
// translation unit can link themselves into it during static initialisation.
class FactoryList {
public:
    constexpr FactoryList() = default;
    FactoryList(const FactoryList&) = delete;
    FactoryList& operator=(const FactoryList&) = delete;

    const FactoryRecord* First() const { return mFirst; }
    void PushFront(FactoryRecord& record)
    {
        record.mNext = mFirst;
        mFirst = &record;
    }

private:
    const FactoryRecord* mFirst = nullptr;
};

inline FactoryRecord::FactoryRecord(FactoryList& list, ImplementationID id, CreateFunction create,
                                    DestroyFunction destroy, SizeFunction size,
                                    ReadWriteFunction readWrite)
    : mImplementationID(id), mCreate(create), mDestroy(destroy), mSize(size), mReadWrite(readWrite)
{
    list.PushFront(*this);
}

// The functions of a record, generated for an implementation class. Create constructs the
// object with its boss (the class's operator new decides the allocator, K2Memory for
// CPMUnknown); destroy deletes it and ignores null; read/write calls the class's
// ReadWrite(IPMStream&, ImplementationID).
namespace host {

template <class Impl>
IPMUnknown* CreateImplementation(IPMUnknown* boss)
{
    return new Impl(boss);
}

template <class Impl>
void DestroyImplementation(IPMUnknown* implementation)
{
    delete static_cast<Impl*>(implementation);
}

template <class Impl>
std::size_t ImplementationSize()
{
    return sizeof(Impl);
}

template <class Impl>
void ReadWriteImplementation(IPMUnknown* implementation, IPMStream& stream, ImplementationID id)
{
    static_cast<Impl*>(implementation)->ReadWrite(stream, id);
}

}  // namespace host

// The name of the record of `Class`, so that a library's keep function can refer to it.
#define VL_FACTORY_RECORD_NAME(Class) gFactoryRecord_##Class

// Defines the record of `Class` (implementation ID `id`) in `list`. Use it once, at namespace
// scope, at the end of the class's source file, in the namespace of the class.
#define VL_REGISTER_IMPLEMENTATION(list, Class, id)                                                \
    FactoryRecord VL_FACTORY_RECORD_NAME(Class)(list, id, &host::CreateImplementation<Class>,      \
                                                &host::DestroyImplementation<Class>,               \
                                                &host::ImplementationSize<Class>, nullptr)

// The same for a persistent implementation, which also gets its read/write function.
#define VL_REGISTER_PERSISTENT_IMPLEMENTATION(list, Class, id)                                     \
    FactoryRecord VL_FACTORY_RECORD_NAME(Class)(                                                   \
        list, id, &host::CreateImplementation<Class>, &host::DestroyImplementation<Class>,         \
        &host::ImplementationSize<Class>, &host::ReadWriteImplementation<Class>)

namespace host {
// Does nothing; a library's keep function passes each record here, so that a static link keeps
// every object file that defines a record.
void KeepFactoryRecord(const FactoryRecord& record);
}  // namespace host

// Declares the record of `Class` defined elsewhere.
#define VL_DECLARE_FACTORY_RECORD(Class) extern FactoryRecord VL_FACTORY_RECORD_NAME(Class)
