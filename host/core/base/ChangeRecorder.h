#pragma once

#include "host/core/base/Types.h"

class IDataBase;

namespace host {

// What a database asks of whoever runs the commands that change it (the command processor,
// which decides what becomes an undo step): whether changes are recorded now, the serial of the
// next record, where the innermost running command began, and that the database has opened a
// step that must be closed with the outermost command or sequence.
class ChangeRecorder {
public:
    // Nesting of commands and sequences now running (0: none).
    virtual int32 GetDepth() const = 0;
    virtual bool IsRecording() const = 0;
    virtual uint64 NextRecordSerial() = 0;
    // The first record serial of the innermost running command or sequence.
    virtual uint64 GetMark() const = 0;
    virtual void Touch(IDataBase& db) = 0;

protected:
    ~ChangeRecorder() = default;
};

}  // namespace host
