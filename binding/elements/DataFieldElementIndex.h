#pragma once

#include "binding/interfaces/DataFieldElement.h"
#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/Types.h"
#include "host/document/xml/XMLReference.h"

#include <string>
#include <unordered_map>
#include <vector>

class IVLDataFieldElementIndexKeeper;

namespace VL {

// The front document's data-field elements by record key and by data path, kept from one query
// to the next while the document's elements stay as they were: every look-up first compares the
// document, the count of changes to its XML elements (creations, deletions, attribute and
// child edits, and what undo and redo apply to them) and the session's count of changes to field
// maps (what an element's record key and data path are read from), and reads the document again
// only when one of them moved. An answer therefore always equals a fresh walk of the document,
// and a look-up costs the elements it answers, not the document's size. Each session keeps its
// own index (IVLDataFieldElementIndexKeeper on the utils boss).
class DataFieldElementIndex {
public:
    // The session's index of the front document, brought up to date; an empty index without
    // one. The reference stays valid until the next call.
    static const DataFieldElementIndex& OfFrontDocument();
    // Drops what the session's index holds (a document going away); the next call reads
    // afresh.
    static void Forget();

    // The elements whose record key, or data path, is the text, in document order.
    std::vector<DataFieldElement> FindByRecordKey(const WideString& key) const;
    std::vector<DataFieldElement> FindByDataPath(const WideString& path) const;
    bool HasRecordKey(const WideString& key) const;
    // The same for a key in UTF-8 (a record's name), without converting it.
    bool HasRecordKey(const std::string& key) const { return mByRecordKey.count(key) != 0; }
    // Every element of the document's structure, bound or not, in document order.
    const std::vector<XMLReference>& GetAllElements() const { return mElements; }
    // A number that changes whenever the index is read again: who keeps something made from
    // the elements compares it to learn whether that is still current.
    uint64 GetGeneration() const { return mGeneration; }

private:
    // What the index was read from.
    struct Source {
        host::DataBaseHandlePtr mDataBase;
        uint64 mElementChanges = 0;
        uint64 mFieldMapChanges = 0;
        bool Matches(const Source& other) const;
    };
    using Positions = std::unordered_map<std::string, std::vector<std::size_t>>;

    static Source SourceOfFrontDocument(const IVLDataFieldElementIndexKeeper& keeper);
    void Read(Source source);
    std::vector<DataFieldElement> Find(const Positions& index, const WideString& key) const;

    Source mSource;
    std::vector<XMLReference> mElements;
    Positions mByRecordKey;
    Positions mByDataPath;
    uint64 mGeneration = 0;
};

// The number of changes to field maps (of elements and frames) in the running session: each
// change of values, and each field map read from a stream (undo, redo, a document opened). Never
// reset while the session runs; 0 without one.
uint64 GetFieldMapChangeCount();
void CountFieldMapChange();

}  // namespace VL
