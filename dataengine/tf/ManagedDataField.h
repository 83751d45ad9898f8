#pragma once

#include "dataengine/tf/Field.h"

#include <string>

namespace TF {

// A field that stands for a data field found in the document. The data engine reads such a
// field only through these operations; the document side implements them and says where each
// value comes from. All texts are UTF-8.
class ManagedDataField : public Field {
public:
    // The value the document shows and the text of the field's place, as read together.
    struct DocumentTexts {
        std::string value;
        std::string contentText;
    };

    using Field::Field;

    // Both texts at once, as getDocumentValue and getContentText answer them: an implementation
    // whose shown value is built from its place's text overrides this to read that text once.
    virtual DocumentTexts getDocumentTexts() const
    {
        return DocumentTexts{getDocumentValue(), getContentText()};
    }

    virtual std::string getRecordSetName() const = 0;  // the root of the field's data path
    virtual std::string getRecordKey() const = 0;      // the item id of the field's record
    virtual std::string getRecordLabel() const = 0;    // the record's display name
    virtual std::string getFormatRef() const = 0;      // the record's form id
    virtual std::string getSortIndex() const = 0;      // the record's sort index text
    virtual std::string getDataPath() const = 0;       // the field's path text, with root
    virtual std::string getDocumentValue() const = 0;  // the value the document shows
    virtual std::string getContentText() const = 0;    // the text of the field's place
    virtual std::string getDataLabel() const = 0;      // the data label stored with the field
    virtual std::string getDataValue() const = 0;      // the data value stored with the field
    virtual std::string getRecordDate() const = 0;     // the record's date when it was placed
};

}  // namespace TF
