#pragma once

#include "host/core/base/Types.h"

#include <cstdint>
#include <string>

class IVLIgnoreData;

// The last time a data tree took its ignore marks from a document's ignore-status text (the
// session load's ignore-status step): which document's marks, which tree, the document's store
// stamp then and the marks generation right after. While the tree's marks generation and the
// document's store stamp stay, the tree carries exactly the document's marks, so a toggle in
// the tree may store only the records it changed.
struct DocumentMarksReadBack {
    const IVLIgnoreData* mDocumentMarks = nullptr;
    const void* mTree = nullptr;
    uint64 mStoreStamp = 0;
    std::uint64_t mGeneration = 0;

    // Notes that the tree has just read the document's marks.
    static void Note(const IVLIgnoreData* documentMarks, const void* tree);
    // The last read noted (all null when none was).
    static const DocumentMarksReadBack& Last();
};

// Whether an ignore-status text holds no mark: only its headers, blank lines or nothing.
bool IgnoreTextHoldsNoMarks(const std::string& text);
