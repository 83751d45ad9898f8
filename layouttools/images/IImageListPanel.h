#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

namespace TF {
class ImageFileField;
}  // namespace TF

// The image list panel's logic (on the panel boss): the image field list, the file name list,
// the search text's history ("imageFilter.lst" in the plug-in resources folder) and the rows.
// Each step does nothing when a widget or the session data it needs is missing.
class IImageListPanel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IIMAGELISTPANEL;

    // FillFilterList, FillFormatList and FillFileNameList, in this order.
    virtual void InitPanel() = 0;
    // The current format's image fields, by name; "ALL" first when there are two or more; the
    // first entry selected.
    virtual void FillFormatList() = 0;
    // The file names the selected record's chosen image fields name (all of them under "ALL");
    // "ALL" first when there are two or more; the first entry selected.
    virtual void FillFileNameList() = 0;
    // The search text moved (or put) on top of the history, which is written back; an empty
    // text changes nothing. The history has no length limit.
    virtual void RememberFilterText() = 0;
    // The rows built again from the selected record's image record, the chosen file name and
    // the search text, and the count "listed / images".
    virtual void RefreshImageList() = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    // The search text (not translatable).
    virtual PMString GetFilterText() const = 0;
    // The image of the one selected row; null unless exactly one row is selected.
    virtual TF::ImageFileField* GetSelectedImageField() const = 0;
    virtual int32 Reserved3() = 0;
    virtual int32 Reserved4() = 0;
};
