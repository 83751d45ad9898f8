#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

namespace TF {
class ImageFileField;
class Record;
}  // namespace TF

// The rows of the image list (on the tree's boss): the image record and the images of it that
// pass the filters, in record order. The record and its images belong to the current data's
// data manager; the model only points at them, until the next BuildImageList. Paths are
// compared as UTF-8 bytes.
class IImgLstViewDataModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IIMGLSTVIEWDATAMODEL;

    // Rebuilds the rows from the record's image-file fields (every one below it, in order): a
    // field is left out when a row of the same node text is listed already, when its "name" is
    // empty, when the EPS option is on and its path lacks ".eps" (case-sensitive), when the
    // file name filter is given and the path's file name does not begin with it, or when the
    // search text rejects its path: of the words between single blanks, one beginning with "-"
    // rejects a path that contains the rest (a "-" alone rejects every path), any other
    // non-empty word must occur in the path. Without the workspace's list options nothing
    // changes; without a record there are no rows.
    virtual void BuildImageList(TF::Record* imageRecord, const PMString& fileName,
                                const PMString& searchText) = 0;
    virtual TF::Record* GetRootObject() const = 0;
    // The image record's path text; empty without record.
    virtual PMString GetRootName() const = 0;
    // The image record for a non-empty key other than the root name; null otherwise.
    virtual TF::Record* GetParentObject(const PMString& key) const = 0;
    // The number of rows under the root name; 0 for any other key.
    virtual int32 GetChildCount(const PMString& key) const = 0;
    // Row i under the root name; null for any other key or a row that does not exist.
    virtual TF::ImageFileField* GetChildAt(const PMString& key, int32 index) const = 0;
    // The first row of that path; null when none.
    virtual TF::ImageFileField* FindByPath(const PMString& path) const = 0;
    // Whether the first row of that path takes part in pasting (its ignore-paste flag off);
    // false when no row has the path.
    virtual bool16 IsImageEnabled(const PMString& path) const = 0;
    // Every row of that path takes part in pasting (enabled) or not.
    virtual void SetImageEnabled(const PMString& path, bool16 enabled) = 0;
};
