#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "panels/fields/DataFieldNodeIDClass.h"
#include "resources/VLID.h"

#include <string>

namespace TF {
class FieldBase;
class FieldSet;
class FormatBase;
class Record;
}  // namespace TF

// A child as the model hands it out for a row: the object (null outside the children), its path
// text and where it was listed (see DataFieldListing).
struct DataFieldRow {
    TF::FieldBase* mObject = nullptr;
    PMString mPath;
    DataFieldListing mListing;
};

// The field tree of one record that the data field list shows, on the boss of the list's tree.
// Rows are named by the path text of their data object, so a row outlives a rebuild as long as
// its path does. The data objects and format entries belong to the session's data: the model
// owns none of them, and they are valid only until the next SetRoot (the panel sets the root
// again on every change of the data, and empties it when the panel is hidden). Without a
// record the tree has a root and no children; look-ups that find nothing answer null or -1.
class IDataFieldListViewDataModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDATAFIELDLISTVIEWDATAMODEL;

    // Forgets every cached answer and takes the record (null for none), the format entry of its
    // form (may be null) and the mode handed to IvlDataRecordSetContena::GetChildFields. The
    // record's children are fetched now.
    virtual void SetRoot(TF::Record* record, TF::FormatBase* format, int32 mode) = 0;
    // The record's path text; empty without a record.
    virtual const PMString& GetRootPath() const = 0;
    // The children of the object at the path; an empty path or the root path stands for the
    // record. 0 for a field and for a path that names nothing.
    virtual int32 GetChildCount(const PMString& path) = 0;
    // Child n of the object at the parent path (an empty path: the record), with its path text
    // (what ConvertToPMString makes of the object's getPathString) and its listing; no object
    // outside the children.
    virtual DataFieldRow GetNthChild(const PMString& parentPath, int32 n) = 0;
    // The place of the child among the parent's children; -1 when it is none of them.
    virtual int32 GetChildIndex(const PMString& parentPath, const PMString& childPath) = 0;
    // The object above the one at the path: null for the root path and for a path without one.
    virtual TF::FieldBase* GetParent(const PMString& path) = 0;
    // The object at the path: the record for the root path, a field or field set below it, or
    // null.
    virtual TF::FieldBase* FindNode(const PMString& path) = 0;
    // The object at the row's path (FindNode), found through the row's listing while that still
    // names the same object.
    virtual TF::FieldBase* FindRowObject(const DataFieldNodeIDClass& row) = 0;
    // The format-definition entry that describes the object at the path: the root format for
    // the root path, then one child entry per step below the record (by the step's name); null
    // where an entry is missing or is no field-set entry.
    virtual TF::FormatBase* GetFormat(const PMString& path) = 0;
    // The same entry for an object below the model's record, found along its ancestors: each
    // field set's entry is looked up once until the next SetRoot, so that naming every row
    // stays linear.
    virtual TF::FormatBase* GetFormatOf(const TF::FieldBase& object) = 0;
    // How many children of the set are filed under the node text, whatever their indexes (a
    // child without index and one with index 1 are two). Each set is counted once, until the
    // next SetRoot, so that naming every row of a long set stays linear.
    virtual int32 CountNamesakes(const TF::FieldSet& set, const std::string& nodeText) = 0;
    // Whether the rows wait for a rebuild (the panel gathers the changes of one command and
    // rebuilds once); SetRoot leaves the mark as it is.
    virtual void SetStale(bool stale) = 0;
    virtual bool IsStale() const = 0;
};
