#include "host/core/database/PersistentData.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/streams/ByteCountingStream.h"
#include "host/core/streams/MemoryStream.h"

#include <sstream>

namespace host {

// Each entry is at least an interface ID, an implementation ID and a length.
static constexpr std::size_t kMinimumEntrySize = 12;

std::vector<uchar> WritePart(const Boss::Part& part)
{
    if (!part.mImplementation || !part.mRecord->IsPersistent()) {
        return {};
    }
    MemoryStream writer = MemoryStream::Writer();
    part.mRecord->mReadWrite(part.mImplementation, writer, part.mRecord->mImplementationID);
    return writer.TakeBytes();
}

static void ReportBlockSize(const Boss& boss, const Boss::Part& part, std::size_t size,
                            std::size_t read, bool pastEnd)
{
    ObjectModel* model = ObjectModel::Current();
    if (!model) {
        return;
    }
    const IDataBase* db = boss.GetDataBase();
    std::ostringstream problem;
    problem << "database \"" << (db ? db->GetName() : std::string("none")) << "\", "
            << boss.GetUID() << " of " << boss.GetClass() << ": " << part.mRecord->mImplementationID
            << " ";
    if (pastEnd) {
        problem << "read past the end of its " << size << "-byte block";
    } else {
        problem << "read " << read << " of its " << size << " bytes";
    }
    model->ReportProblem(problem.str());
}

void ReadPart(const Boss& boss, const Boss::Part& part, std::vector<uchar> bytes)
{
    ReadPart(boss, part, bytes.data(), bytes.size());
}

void ReadPart(const Boss& boss, const Boss::Part& part, const uchar* bytes, std::size_t size)
{
    if (!part.mImplementation || !part.mRecord->IsPersistent()) {
        return;
    }
    MemoryStream reader = MemoryStream::ReaderOf(bytes, size);
    reader.SetDataBase(boss.GetDataBaseHandle());
    part.mRecord->mReadWrite(part.mImplementation, reader, part.mRecord->mImplementationID);
    if (reader.IsBad() || reader.Position() != size) {
        ReportBlockSize(boss, part, size, reader.Position(), reader.IsBad());
    }
}

void WritePersistentData(const Boss& boss, IPMStream& stream)
{
    // Only implementations that were made: one not made yet holds its defaults, which a
    // reader keeps for an entry the data lacks.
    std::vector<Boss::Part> written;
    for (std::size_t index = 0; index < boss.GetPartCount(); ++index) {
        const Boss::Part part = boss.GetPart(index);
        if (part.mImplementation && part.mRecord->IsPersistent()) {
            written.push_back(part);
        }
    }
    int32 count = static_cast<int32>(written.size());
    stream.XferInt32(count);
    // Into memory (undo, copies, documents), each block is written in place and its length
    // filled in after it; into a stream that only counts, as it is, its length counted as any
    // other; into another stream, through a block of its own.
    auto* memory = dynamic_cast<MemoryStream*>(&stream);
    auto* counter = dynamic_cast<ByteCountingStream*>(&stream);
    for (const Boss::Part& part : written) {
        PMIID interfaceID = part.mInterfaceID;
        ImplementationID implementationID = part.mRecord->mImplementationID;
        stream.XferID(interfaceID);
        stream.XferID(implementationID);
        // A length-prefixed block, as XferString writes one, without copying it into a string.
        if (memory && memory->IsWriting()) {
            const std::size_t lengthAt = memory->Position();
            int32 length = 0;
            memory->XferInt32(length);
            part.mRecord->mReadWrite(part.mImplementation, *memory, implementationID);
            const std::size_t blockSize = memory->Position() - lengthAt - sizeof(length);
            memory->OverwriteInt32At(lengthAt, static_cast<int32>(blockSize));
            continue;
        }
        if (counter) {
            int32 length = 0;
            counter->XferInt32(length);
            part.mRecord->mReadWrite(part.mImplementation, *counter, implementationID);
            continue;
        }
        std::vector<uchar> bytes = WritePart(part);
        int32 length = static_cast<int32>(bytes.size());
        stream.XferInt32(length);
        stream.XferByte(bytes.data(), bytes.size());
    }
}

ErrorCode ReadPersistentData(const Boss& boss, IPMStream& stream)
{
    int32 count = 0;
    stream.XferInt32(count);
    if (count < 0 || static_cast<std::size_t>(count) > stream.Available() / kMinimumEntrySize) {
        stream.SetBad();
        return kFailure;
    }
    for (int32 i = 0; i < count; ++i) {
        PMIID interfaceID;
        ImplementationID implementationID;
        int32 length = 0;
        stream.XferID(interfaceID);
        stream.XferID(implementationID);
        stream.XferInt32(length);
        if (stream.IsBad() || length < 0 || static_cast<std::size_t>(length) > stream.Available()) {
            stream.SetBad();
            return kFailure;
        }
        // A block in memory is read where it is; from another stream, into a copy.
        const auto size = static_cast<std::size_t>(length);
        std::vector<uchar> copy;
        const uchar* block = nullptr;
        auto* memory = dynamic_cast<MemoryStream*>(&stream);
        if (memory && memory->IsReading()) {
            block = memory->ReadInPlace(size);
        } else {
            copy.resize(size);
            stream.XferByte(copy.data(), size);
            block = copy.data();
        }
        const std::optional<Boss::Part> asIs = boss.PeekPart(interfaceID);
        if (!asIs || asIs->mRecord->mImplementationID != implementationID) {
            continue;
        }
        // A part not made yet already holds a fresh implementation's state: bytes that say
        // just that leave it unmade.
        ObjectModel* model = ObjectModel::Current();
        if (!asIs->mImplementation && model &&
            model->GetFreshPartBytes().AreFresh(boss, *asIs, block, size)) {
            continue;
        }
        const std::optional<Boss::Part> part = boss.MakePart(interfaceID);
        if (!part || !part->mImplementation) {
            continue;
        }
        ReadPart(boss, *part, block, size);
    }
    return kSuccess;
}

}  // namespace host
