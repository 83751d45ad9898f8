#pragma once

#include "dataengine/xf/DataObject.h"

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vlhost {

// An element as the runner's parse verb keeps it: it knows every attribute (and remembers the
// order they came in) and adopts every child, elements and text alike, so the whole document
// survives the parse for printing.
class EchoElement : public XF::DataObject {
public:
    explicit EchoElement(const std::string& tagName);

    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::vector<std::unique_ptr<XF::DataObject>>& getChildren() const { return mChildren; }
    const std::vector<std::pair<std::string, std::string>>& getArrivals() const
    {
        return mArrivals;
    }

private:
    std::vector<std::pair<std::string, std::string>> mArrivals;
    std::vector<std::unique_ptr<XF::DataObject>> mChildren;
};

// Prints an object and everything below it, one node per line, indented by depth: an element as
// its tag and its attributes (name="value", in the order the parser handed them over), a text
// node as its text in quotes.
void PrintTree(const XF::DataObject& object, std::ostream& out, int depth = 0);

}  // namespace vlhost
