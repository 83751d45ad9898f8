#pragma once

#include "binding/interfaces/DataFieldElement.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/XMLReference.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TF {
class FieldBase;
class IDManagedDataField;
class TXPATH;
}  // namespace TF

namespace VL {

// From data to document: the front document's elements bound to a data path or to a record,
// and the managed data fields of the whole document. Made for one series of queries: each
// look-up index is filled from the front document the first time it is needed and kept for the
// life of the object (elements bound later are not seen; a document without any such element
// is scanned again at every call). Every returned element has the used flag false. Without a
// front document every answer is empty.
class ManagedDataFieldsUtils {
public:
    ManagedDataFieldsUtils();
    ManagedDataFieldsUtils(const ManagedDataFieldsUtils&) = delete;
    ManagedDataFieldsUtils& operator=(const ManagedDataFieldsUtils&) = delete;
    virtual ~ManagedDataFieldsUtils();

    // Destroys the managed data fields of the last GetManagedDataFields; the indexes stay.
    void ClearManagedDataFields();

    // The elements whose data path is the path's text, in document order.
    std::vector<DataFieldElement> FindElementsByDataPath(const TF::TXPATH& path);
    std::vector<DataFieldElement> FindElementsByDataObject(const TF::FieldBase& object);
    // The elements whose record key is the object's name (a record's item id).
    std::vector<DataFieldElement> FindElementsByRecordKey(const TF::FieldBase& record);

    // Every element of the front document's structure, bound or not; nothing is kept.
    std::vector<DataFieldElement> GetAllElements() const;
    // One managed data field per data path of the front document, holding every element bound
    // to the path, in the byte order of the UTF-8 paths; rebuilt on every call (the fields of
    // the call before are destroyed). The object owns them.
    std::vector<TF::IDManagedDataField*> GetManagedDataFields();

private:
    using Index = std::multimap<WideString, XMLReference>;
    using KeyOf = WideString (DataFieldElement::*)() const;

    static void Fill(Index& index, KeyOf key);
    static std::vector<DataFieldElement> Find(const Index& index, const WideString& key);

    Index mDataPathIndex;
    std::map<std::string, std::unique_ptr<TF::IDManagedDataField>> mManagedFields;
    Index mRecordKeyIndex;
};

}  // namespace VL
