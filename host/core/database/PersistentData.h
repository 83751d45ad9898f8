#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/Boss.h"

#include <vector>

class IPMStream;

// The persistent state of bosses as bytes, through the read/write functions of their
// persistent implementations. A boss's state is an int32 count, then per persistent
// implementation its interface ID, implementation ID and length-prefixed bytes, so a reader
// skips an entry that the boss does not have (an unknown or removed implementation).
namespace host {

// The bytes of one implementation (empty when it is not persistent or not made).
std::vector<uchar> WritePart(const Boss::Part& part);
// Replaces the implementation's persistent fields with `bytes`, through a stream that knows the
// boss's database (IPMStream::GetDataBase). An implementation that reads fewer bytes than the
// block holds, or tries to read past its end (a block written by another version of the code,
// or damage), keeps what it read; the host reports it with the boss's database, UID and class
// and the implementation (ObjectModel::ReportProblem).
void ReadPart(const Boss& boss, const Boss::Part& part, std::vector<uchar> bytes);
// The same for bytes kept elsewhere, read where they are.
void ReadPart(const Boss& boss, const Boss::Part& part, const uchar* bytes, std::size_t size);

// Writes the implementations the boss has made; one not made yet holds its defaults.
void WritePersistentData(const Boss& boss, IPMStream& stream);
// Reads what WritePersistentData wrote into the boss's implementations, making each it names,
// except one not made whose bytes are what a fresh implementation writes (FreshPartBytes): it
// stays unmade. The others keep what they hold. kFailure when the stream is truncated or
// malformed.
[[nodiscard]] ErrorCode ReadPersistentData(const Boss& boss, IPMStream& stream);

}  // namespace host
