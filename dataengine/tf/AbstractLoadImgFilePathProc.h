#pragma once

#include "dataengine/tf/ImageRecordMgr.h"

#include <memory>
#include <string>
#include <vector>

namespace TF {

class Field;
class FieldSet;
class Format;
class FormatSet;
class Record;

// Tag of the image records that the builder makes.
inline constexpr const char* kTagManagedImageRecord = "MANAGED_IMAGE_RECORD";

// Builds the image record of a data record: a mirror of the record in the set "_!_IMG_!_" + set
// name that holds, per image folder, the record's image fields as image-file fields. Per folder
// (step "0", "1", ...) it walks the record's form in sequence order: a format set marked
// "image-set" becomes a level of its own (step its id, "label" its name), other format sets are
// descended into without a level; a format marked "image-id" gets an image-id set named by the
// field's value, which then receives the files of that field; "image-id", "image-name" and
// "image" each hand the field to addImageFiles once. A format attribute counts as set when it is
// exactly "1" or "true". The subclass says which folders exist and which files belong to a field.
class AbstractLoadImgFilePathProc : public ImageRecordMgr {
public:
    // Gives the formats "NGANO", "LGONO" and "KNRID" of every form of the slot's tree the
    // attribute "image-id" = "true" (an attribute already stored keeps its value). Nothing
    // happens without tree, entry or format definition. Always kProcessOk.
    [[nodiscard]] std::int32_t load(std::unique_ptr<DocumentRoot>* root, const std::string& option,
                                    const char* filePath) override;

    // The image record of the data record `recordName` of the set `setName` (managed records are
    // not looked at). An existing image record is emptied and filled again, so a forced rebuild
    // holds each folder once. Null without root, data record, form or image record set.
    Record* buildImageRecord(DocumentRoot* root, const std::string& setName,
                             const std::string& recordName, bool force) override;

    // The image folders, the same for every record, in the order their sets are made.
    virtual std::vector<std::string> getImageFolders() = 0;
    // Adds to `target` the image-file fields of the files that `dataField`'s value names; may
    // also set attributes of `target`.
    virtual void addImageFiles(FieldSet* target, const Format* format, const Field* dataField) = 0;

protected:
    void fillImageRecord(Record* imageRecord, const FormatSet* form, const Record* dataRecord);
    void fillFolderSet(FieldSet* target, const FormatSet* formatSet, const FieldSet* dataFieldSet);
};

}  // namespace TF
