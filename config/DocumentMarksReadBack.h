#pragma once

#include "host/core/base/Types.h"

#include <cstdint>
#include <string>

class IVLIgnoreData;
namespace TF {
class DocumentRoot;
}

// The last time a data tree took its ignore marks from a document's ignore-status text (the
// session load's ignore-status step), kept for each tree: which document's marks, which tree, the
// document's store stamp then and the tree's marks generation right after. While the tree's marks
// generation and the document's store stamp stay, the tree carries exactly the document's marks,
// so a toggle in the tree may store only the records it changed, even after other trees were
// read or freed in between.
struct DocumentMarksReadBack {
    const IVLIgnoreData* mDocumentMarks = nullptr;
    const void* mTree = nullptr;
    uint64 mStoreStamp = 0;
    std::uint64_t mGeneration = 0;

    // Notes that the tree has just read the document's marks (null marks: the read failed, and
    // the tree carries no document's marks).
    static void Note(const IVLIgnoreData* documentMarks, TF::DocumentRoot* tree);
    // The last read noted for the tree (all null when none was).
    static DocumentMarksReadBack Of(const void* tree);
};

// Whether an ignore-status text holds no mark: only its headers, blank lines or nothing.
bool IgnoreTextHoldsNoMarks(const std::string& text);
