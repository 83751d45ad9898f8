#pragma once

#include "binding/interfaces/DataFieldElement.h"
#include "dataengine/tf/ManagedDataField.h"

#include <string>
#include <vector>

namespace TF {

// The document side of one data path: every data-field element of the front document that
// carries the path, in the order they were found. Every question is answered from the first
// element, read anew from the document at each call; only the document value looks at all of
// them. Made and owned by VL::ManagedDataFieldsUtils. The Field members (value, label) stay as
// the constructor makes them: the document's value is getDocumentValue.
class IDManagedDataField : public ManagedDataField {
public:
    explicit IDManagedDataField(const VL::DataFieldElement& element);

    // A further element that carries the same data path; the answers stay the first one's.
    void addElement(const VL::DataFieldElement& element);
    const std::vector<VL::DataFieldElement>& getElements() const { return mElements; }

    std::string getRecordSetName() const override;
    std::string getRecordKey() const override;
    std::string getRecordLabel() const override;
    std::string getFormatRef() const override;
    std::string getSortIndex() const override;
    std::string getDataPath() const override;
    // The first element's content text, after one "!" for every element whose text differs
    // from the first one's once both are normalised with the not-difference rules of the
    // element's code. A field placed once answers its plain text.
    std::string getDocumentValue() const override;
    std::string getContentText() const override;
    // Both from one reading of the first element's content text.
    DocumentTexts getDocumentTexts() const override;
    std::string getDataLabel() const override;
    std::string getDataValue() const override;
    std::string getRecordDate() const override;

private:
    // The document value of the field whose first element's content text is `text`.
    std::string documentValueOf(const WideString& text) const;

    std::vector<VL::DataFieldElement> mElements;
    VL::DataFieldElement mElement;
};

}  // namespace TF
