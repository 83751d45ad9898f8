#pragma once

#include "dataengine/tf/BaseDataObject.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/tf/Visitor.h"

#include <cstdint>
#include <string>

namespace TF {

class FormatInfo;

// An entry of a format definition: a field ("field"), a group ("field-set") or a form ("form"),
// each with an id (the name of the data fields it describes), a display name, a sequence number
// that orders it among its siblings and a repeatable flag. Its path is made of the ids from its
// form down; the form's id is the root.
class FormatBase : public BaseDataObject {
public:
    explicit FormatBase(const std::string& tagName);

    // Sequence number 0, id and name empty, not repeatable.
    void clear() override;
    // "seq" (unsigned decimal, 0 without digits), "id", "name" and "repeatable" (set when the
    // value is "true" in any case; any other value leaves the flag as it is).
    bool onSetAttribute(const std::string& name, const std::string& value) override;

    virtual const std::string& getId() const;
    // The text of getPath(true).
    virtual std::string getPathString() const;
    // Within a format object: the parent's path and one step parsed from the id; otherwise the
    // id parsed as a rootless path.
    virtual TXPATH getPath(bool withRoot) const;
    virtual const std::string& getName() const;
    virtual std::int32_t accept(Visitor& visitor) = 0;

    std::uint32_t getSequenceNumber() const { return mSequenceNumber; }
    bool isRepeatable() const { return mRepeatable; }
    // The nearest form at or above this entry, walking up while the parents are format entries;
    // null when there is none.
    FormatInfo* getFormatInfo() const;

private:
    void setId(const std::string& id);

    std::uint32_t mSequenceNumber = 0;
    std::string mId;
    std::string mName;
    bool mRepeatable = false;
};

}  // namespace TF
