#pragma once

#include "host/core/base/UID.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/streams/IPMStream.h"

#include <vector>

// Transfers of the layout's values through a persistent implementation's ReadWrite, in both
// directions. Reading replaces what the value held; a count larger than the bytes left marks
// the stream bad and reads nothing.
namespace host {

inline void XferUIDs(IPMStream& stream, std::vector<UID>& uids)
{
    int32 count = static_cast<int32>(uids.size());
    stream.XferInt32(count);
    if (stream.IsReading()) {
        uids.clear();
        if (count < 0 || static_cast<std::size_t>(count) > stream.Available() / 4) {
            stream.SetBad();
            return;
        }
        uids.resize(static_cast<std::size_t>(count));
    }
    for (UID& uid : uids) {
        stream.XferID(uid);
    }
}

inline void XferRect(IPMStream& stream, PMRect& rect)
{
    stream.XferReal(rect.Left());
    stream.XferReal(rect.Top());
    stream.XferReal(rect.Right());
    stream.XferReal(rect.Bottom());
}

inline void XferMatrix(IPMStream& stream, PMMatrix& matrix)
{
    PMReal values[] = {matrix.A(), matrix.B(), matrix.C(), matrix.D(), matrix.Tx(), matrix.Ty()};
    for (PMReal& value : values) {
        stream.XferReal(value);
    }
    matrix = PMMatrix(values[0], values[1], values[2], values[3], values[4], values[5]);
}

}  // namespace host
