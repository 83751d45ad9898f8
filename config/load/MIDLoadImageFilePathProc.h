#pragma once

#include "config/load/ImageFolderListing.h"
#include "dataengine/tf/AbstractLoadImgFilePathProc.h"

#include <string>
#include <vector>

namespace TF {

// The session's image record builder: the image folders are those of the session's image data
// (IvlImageData), and an image field's file is looked for in its folder and every directory
// below it (ScanImageFolders' order), the first directory that holds it winning. The folders'
// listings are kept between records and checked once per image record built
// (ImageFolderListings), so a record costs its fields, not the size of its folders. Only values with one of the image extensions (".eps", ".jpg", ".jpe", ".jpeg",
// ".bmp", ".tif", ".tiff", ".png", ".psd", ".pdf", ".ai", in any case) get an image-file field;
// a value that is absolute or steps out with ".." is never looked for (its path stays empty).
class MIDLoadImageFilePathProc : public AbstractLoadImgFilePathProc {
public:
    ~MIDLoadImageFilePathProc() override;

    // The base's image record, within one round of folder look-ups.
    Record* buildImageRecord(DocumentRoot* root, const std::string& setName,
                             const std::string& recordName, bool force) override;

    // The session's image folders in UTF-8, in their order; empty without session workspace or
    // image data.
    std::vector<std::string> getImageFolders() override;
    // Sets the target's "xpath" (the field's path) and "field-id" (the format's id), then adds
    // one image-file field (tag "MANAGED_FIELD": "name" the value, "path" the file found or
    // empty, "field-id", "xpath"): for an empty value at once, for a value with an image
    // extension after looking for it; nothing for any other value.
    void addImageFiles(FieldSet* target, const Format* format, const Field* dataField) override;

private:
    ImageFolderListings mListings;
};

}  // namespace TF
