#pragma once

#include "binding/interfaces/DataFieldElement.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/XMLReference.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TF {
class FieldBase;
class IDManagedDataField;
class TXPATH;
}  // namespace TF

namespace VL {

// From data to document: the front document's elements bound to a data path or to a record,
// and the managed data fields of the whole document. The look-ups answer from the index kept
// with the front document (DataFieldElementIndex), which is read again only when the document's
// elements or field maps changed: an answer is always the document as it is, and costs the
// elements found. Every returned element has the used flag false. Without a front document
// every answer is empty.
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
    // The same, each element with its data path (UTF-8), in one look-up.
    std::vector<std::pair<DataFieldElement, std::string>>
    FindElementsWithDataPathsByRecordKey(const TF::FieldBase& record);
    // A number that changes whenever an element's record key, data path or place changes:
    // answers taken at one number still hold while it stays.
    uint64 GetElementsGeneration() const;
    // Whether any element has the object's name as its record key.
    bool HasElementsOfRecordKey(const TF::FieldBase& record) const;

    // Every element of the front document's structure, bound or not; nothing is kept.
    std::vector<DataFieldElement> GetAllElements() const;
    // One managed data field per data path of the front document, holding every element bound
    // to the path, in the byte order of the UTF-8 paths; rebuilt on every call (the fields of
    // the call before are destroyed). The object owns them.
    std::vector<TF::IDManagedDataField*> GetManagedDataFields();

private:
    std::map<std::string, std::unique_ptr<TF::IDManagedDataField>> mManagedFields;
};

}  // namespace VL
