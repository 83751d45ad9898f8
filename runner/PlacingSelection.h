#pragma once

#include "binding/interfaces/IvlSuite.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <vector>

class IActiveContext;
class IDocument;

namespace TF {
class Record;
}

namespace vlhost {

// What placing the records selected in the record list works with, gathered before the place
// action runs: the front document, the suite of the context's selection, the session's data and
// the selected records. Complete only when the document, the suite and the data are all there.
struct PlacingSelection {
    explicit PlacingSelection(IActiveContext* context);
    bool IsComplete() const { return mDocument != nullptr && mSuite && mData; }

    IDocument* mDocument = nullptr;
    InterfacePtr<IvlSuite> mSuite;
    InterfacePtr<IvlDataRecordSetContena> mData;
    std::vector<TF::Record*> mRecords;
};

}  // namespace vlhost
