#pragma once

#include "binding/DataFieldElement.h"
#include "host/core/UIDList.h"

#include <string>
#include <vector>

namespace TF {
class Field;
}

// The data-field elements that show one code (the id of a format entry), in the order they
// were filed. Made with its first element, so never empty. Each element's used flag tells
// whether the grouping has written a value into it; an element is filed with its own flag.
class vlDataFieldsFS {
public:
    vlDataFieldsFS(const std::string& code, const VL::DataFieldElement& first);
    vlDataFieldsFS(const vlDataFieldsFS&) = delete;
    vlDataFieldsFS& operator=(const vlDataFieldsFS&) = delete;
    virtual ~vlDataFieldsFS();

    const std::string& GetCode() const { return mCode; }
    const std::vector<VL::DataFieldElement>& GetElements() const { return mElements; }
    void Append(const VL::DataFieldElement& element) { mElements.push_back(element); }

    // Adds the page item of every element (those without one passed over) to `out`, each
    // once; an empty `out` takes the first item's database.
    void GetItemUIDs(UIDList& out) const;
    // Whether a data path repeats among the elements: any repeated path for a null field,
    // else only a repeat of the field's path text.
    bool HasDuplicateDataPath(const TF::Field* field) const;

private:
    std::string mCode;
    std::vector<VL::DataFieldElement> mElements;
};

// Adds the item to `out` unless it is invalid or already there; an empty `out` becomes the
// one-item list of the item (and so takes its database).
void AddItemOnce(const UIDRef& item, UIDList& out);
