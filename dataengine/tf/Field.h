#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/xf/KeptText.h"

#include <string>

namespace TF {

class Record;

// One data field, the element "property": a step ("name", "index") with a value, a label and a
// tag. It takes no child; text inside the element is refused (and so traced). The value is its
// own text; the label, which repeats across records, is shared in the tree's storage (or is the
// value's text when the two are equal); the tag, seldom given, is kept as a stored attribute.
class Field : public FieldBase {
public:
    explicit Field(const std::string& tagName = kTagField);

    // Empties value, label and tag; the step and the marks stay.
    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    // The value is moved in, not copied.
    bool onTakeAttribute(const std::string& name, std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;
    // With kMarkAncestors the mark climbs through every FieldBase ancestor.
    void setIgnoreRecursive(bool flag, std::int32_t mode) override;
    void setIgnorePasteRecursive(bool flag, std::int32_t mode) override;
    std::int32_t accept(Visitor& visitor) override;

    virtual const std::string& getValue() const;
    virtual const std::string& getLabel() const;
    // The parent record; otherwise the record named by the first step of the path in the
    // topmost FieldBase ancestor when that is a record container; null otherwise.
    virtual Record* getRecord() const;

    void setValue(const std::string& value);
    // The same, taking the text over.
    void setValue(std::string&& value);
    void setLabel(const std::string& label);
    std::string getTag() const;

protected:
    AttributeMember findAttributeMember(const std::string& name) const override;
    // Run before the value changes: a subclass with a member that refers to the value's text
    // (see XF::KeptText::share) gives that member a copy of its own here.
    virtual void keepTextsOfValue() {}

private:
    std::string mValue;
    XF::KeptText mLabel;
};

}  // namespace TF
