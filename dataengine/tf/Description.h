#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/xf/DataObject.h"

#include <string>

namespace TF {

class Record;

// The element "description": the text of its content, gathered from its text children (merged);
// every other child is refused and every attribute is unknown. A record merges a description
// before its content has been read, so the record follows it: the record reads the text of the
// description while it lives, and once the element has ended (the parser deletes the
// description) the record keeps the complete text. Either side going away first breaks the link harmlessly.
class Description : public XF::DataObject {
public:
    explicit Description(const std::string& tagName = kTagDescription);
    ~Description() override;

    // Empties the text only.
    void clear() override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    std::string getText() const { return mText; }
    const std::string& text() const { return mText; }

private:
    friend class Record;

    std::string mText;
    Record* mReader = nullptr;  // the record that takes this text as its description
};

}  // namespace TF
