#pragma once

#include "binding/interfaces/DataFieldElement.h"
#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"

#include <string>
#include <vector>

namespace TF {
class Field;
}

// The data-field elements that show one code (the id of a format entry), in the order they
// were filed, then the copies that writing made. Made with its first element, so never empty.
// Each element's used flag tells whether the grouping has written a value into it; an element
// is filed with its own flag. Writing, clearing and deleting stop at the first failing code
// and return it; what was done before stays (the caller's command sequence undoes it).
class vlDataFieldsFS {
public:
    vlDataFieldsFS(const std::string& code, const VL::DataFieldElement& first);
    vlDataFieldsFS(const vlDataFieldsFS&) = delete;
    vlDataFieldsFS& operator=(const vlDataFieldsFS&) = delete;
    virtual ~vlDataFieldsFS();

    const std::string& GetCode() const { return mCode; }
    const std::vector<VL::DataFieldElement>& GetElements() const { return mElements; }
    void Append(const VL::DataFieldElement& element) { mElements.push_back(element); }

    // Writes the field into the first unused element. With none left, a copy of the last
    // element is made first: a text copy follows it (after a "\r" when the last element asks
    // for a line feed), a frame copy goes to the right of the group's bounds. A frame element
    // takes an image-file field itself, or else the image files that stand for the field, one
    // element each; a field without image files, an empty one into a frame that deletes
    // blank items, or an image file in no image folder or that the host cannot place (told in
    // the trace log) writes nothing and makes no copy (0). 1 when a needed copy fails.
    [[nodiscard]] ErrorCode WriteField(const TF::Field* field);
    // Empties the field map of every unused element, and the text of the unused text elements.
    // An unused frame element that an image file was meant for but could not be placed into
    // loses its image too, unless its frame is to be deleted: it shows the record it is bound
    // to or nothing (a pasted copy shows the record it was copied from).
    [[nodiscard]] ErrorCode ClearUnusedElements();
    // Of the elements that delete blank items: removes the text elements whose text is empty
    // (written or not) and deletes the frames of the unused frame elements.
    [[nodiscard]] ErrorCode DeleteBlankItems();

    // Adds the page item of every element (those without one passed over) to `out`, each
    // once; an empty `out` takes the first item's database.
    void GetItemUIDs(UIDList& out) const;
    // Whether a data path repeats among the elements: any repeated path for a null field,
    // else only a repeat of the field's path text.
    bool HasDuplicateDataPath(const TF::Field* field) const;

private:
    // The text write and the frame write into the target (an element of the group, or a copy
    // of the last element not yet filed, when `copy`).
    ErrorCode WriteText(VL::DataFieldElement target, bool copy, const TF::Field* field);
    ErrorCode WriteFrame(VL::DataFieldElement target, bool copy, const TF::Field* field);
    // Writes the field into the target through the facade and marks it used.
    ErrorCode WriteInto(const VL::DataFieldElement& target, const TF::Field* field);

    // The index of the first element that may still be unused: every one before it is used
    // (elements only become used, and new ones are appended), so that writing the n-th value
    // of a long group does not walk the n elements before it.
    std::size_t FirstUnused();

    std::string mCode;
    std::vector<VL::DataFieldElement> mElements;
    // The frame elements that an image file could not be placed into, while they were unused.
    std::vector<XMLReference> mImagesNotPlaced;
    std::size_t mFirstUnused = 0;
};

// Adds the item to `out` unless it is invalid or already there; an empty `out` becomes the
// one-item list of the item (and so takes its database).
void AddItemOnce(const UIDRef& item, UIDList& out);
