/*
 * Puts a saved group of records' ignore lines back into the implementation that holds a document's
 * marks, and reports how much memory the edit keeps for undo.
 */
#include "config/RecordIgnoreMarksEdit.h"

#include "host/core/objectmodel/IPMUnknown.h"

std::unique_ptr<const host::PartEdit>
RecordIgnoreMarksEdit::ApplyTo(IPMUnknown& implementation) const
{
    auto* holder = dynamic_cast<Holder*>(&implementation);
    if (holder == nullptr) {
        return nullptr;
    }
    // The holder answers the lines it replaced, and those become the edit that reverses this one.
    return std::make_unique<RecordIgnoreMarksEdit>(holder->RestoreRecordMarks(mLines));
}

std::size_t RecordIgnoreMarksEdit::GetByteSize() const
{
    // Counts reserved vector slots and string capacities, not just the used lengths.
    std::size_t bytes = sizeof(*this) + mLines.capacity() * sizeof(RecordIgnoreLines);
    for (const RecordIgnoreLines& lines : mLines) {
        bytes += lines.mPlace.mRecordKey.capacity() + lines.mIgnore.capacity() +
                 lines.mIgnorePaste.capacity();
    }
    return bytes;
}
