#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

class IDataBase;

// A binary stream that one read/write function uses in both directions: every Xfer call writes
// its argument when the stream is writing and overwrites it when the stream is reading.
// Numbers are little-endian; bool16 travels as 16 bits; strings and byte blocks are prefixed
// with their length as int32. A read past the end marks the stream bad and yields zeros (and
// empty strings), so a truncated stream never reads garbage or memory it does not own.
//
// A stream that carries the persistent data of a boss knows the boss's database (the host sets
// it for every implementation it reads or writes), so that values naming objects of "this
// database", such as XMLReference, can be read back without a database of their own.
class IPMStream {
public:
    virtual ~IPMStream() = default;

    virtual bool16 IsReading() const = 0;
    virtual bool16 IsWriting() const = 0;

    // Transfers `count` raw bytes.
    virtual void XferByte(uchar* bytes, std::size_t count) = 0;

    // True for a writing stream that keeps nothing of what is written but its length (the pass
    // that counts a body before it is written): what a write does besides its bytes, such as
    // rewriting a file of its own, waits for the pass that keeps them.
    virtual bool16 IsCountingOnly() const { return kFalse; }

    // Bytes left to read (0 for a writing stream).
    virtual std::size_t Available() const = 0;
    virtual bool16 IsBad() const = 0;
    virtual void SetBad() = 0;

    // The database whose boss the stream reads or writes; null for a stream of no database or
    // once that database has gone.
    IDataBase* GetDataBase() const { return mDataBase ? mDataBase->Get() : nullptr; }
    void SetDataBase(host::DataBaseHandlePtr db) { mDataBase = std::move(db); }

    void XferBool(bool16& value) { XferInt16(value); }
    void XferInt16(int16& value) { XferLittleEndian(value); }
    void XferInt32(int32& value) { XferLittleEndian(value); }
    void XferInt32(uint32& value) { XferLittleEndian(value); }
    void XferInt64(int64& value) { XferLittleEndian(value); }
    void XferReal(PMReal& value)
    {
        uint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        XferLittleEndian(bits);
        std::memcpy(&value, &bits, sizeof bits);
    }

    template <class Space>
    void XferID(TypedID<Space>& id)
    {
        uint32 value = id.Get();
        XferInt32(value);
        id = TypedID<Space>(value);
    }
    void XferID(UID& uid)
    {
        uint32 value = uid.Get();
        XferInt32(value);
        uid = UID(value);
    }

    // A length-prefixed byte string (UTF-8 text, or any bytes).
    void XferString(std::string& bytes)
    {
        int32 length = static_cast<int32>(bytes.size());
        XferInt32(length);
        if (IsWriting()) {
            XferByte(reinterpret_cast<uchar*>(bytes.data()), bytes.size());
            return;
        }
        if (length < 0 || static_cast<std::size_t>(length) > Available()) {
            SetBad();
            bytes.clear();
            return;
        }
        bytes.assign(static_cast<std::size_t>(length), '\0');
        XferByte(reinterpret_cast<uchar*>(bytes.data()), bytes.size());
    }

private:
    host::DataBaseHandlePtr mDataBase;

    template <class N>
    void XferLittleEndian(N& value)
    {
        using U = std::make_unsigned_t<N>;
        uchar bytes[sizeof(N)] = {};
        U bits = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(N); ++i) {
            bytes[i] = static_cast<uchar>(bits >> (8 * i));
        }
        XferByte(bytes, sizeof(N));
        if (IsReading()) {
            bits = 0;
            for (std::size_t i = 0; i < sizeof(N); ++i) {
                bits = static_cast<U>(bits | (static_cast<U>(bytes[i]) << (8 * i)));
            }
            value = static_cast<N>(bits);
        }
    }
};
