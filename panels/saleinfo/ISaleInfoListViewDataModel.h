#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

namespace TF {
class DataManager;
class FieldBase;
class FormatBase;
class TXPATH;
}  // namespace TF

// The sale information list's model, on the boss of the list's tree: the form that the data's
// first sale information record refers to (the root form) and that record's fields, looked up
// afresh in the session's data manager at every question, by format path. The model keeps only
// the manager (not owned; the session data owns it) and the root form's path.
class ISaleInfoListViewDataModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISALEINFOLISTVIEWDATAMODEL;

    // Keeps the manager (null for none) and finds the root form; without one the root path is
    // empty.
    virtual void Rebuild(TF::DataManager* manager) = 0;
    virtual const TF::TXPATH& GetRootPath() const = 0;
    // From the root form down, each step a child (by id) of the format set reached so far; the
    // path's root is not looked at. Null when a step fails or there is no root form.
    virtual TF::FormatBase* FindFormat(const TF::TXPATH& path) const = 0;
    // The first node of the first sale information record at the path (its root not looked
    // at); null when there is none.
    virtual TF::FieldBase* FindSaleInfoField(const TF::TXPATH& path) const = 0;
    // The child formats, in sequence order, of the format set at the path; 0 when the path names
    // no format set.
    virtual int32 GetChildCount(const TF::TXPATH& path) const = 0;
    // Null outside 0 .. count - 1.
    virtual TF::FormatBase* GetChildAt(const TF::TXPATH& path, int32 index) const = 0;
    // The index of the first child whose path text is the child path's text; -1 when none.
    virtual int32 GetChildIndex(const TF::TXPATH& parent, const TF::TXPATH& child) const = 0;
};
