#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/Visitor.h"
#include "dataengine/xf/DataObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TF {

class FormatInfo;

// The format definition of a data file, the element "format-def": its forms by id (byte-wise
// order), the first form of an id adopted and a later one refused, as is every other child. It
// knows no attribute.
class FormatDef : public XF::DataObject {
public:
    explicit FormatDef(const std::string& tagName = kTagFormatDef);
    ~FormatDef() override;

    // Deletes every form.
    void clear() override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    // The form with that id, or null.
    virtual FormatInfo* getFormatInfo(const std::string& id) const;
    // The forms in id order.
    virtual std::vector<FormatInfo*> getFormatInfos() const;
    // The forms in id order.
    virtual std::int32_t accept(Visitor& visitor);

private:
    std::map<std::string, std::unique_ptr<FormatInfo>> mForms;
};

}  // namespace TF
