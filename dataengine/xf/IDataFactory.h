#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace XF {

class DataObject;

// Maps an element name to a new data object. The parser binding asks it once for "_ROOT" (the
// object of the document itself) and once per element; a null answer makes the parser skip the
// element and everything inside it.
//
// The factory also sets how deep the elements of its format may nest: the parser stops at the
// first element deeper than that, so that no tree it builds (and no walk over one) goes deeper.
class IDataFactory {
public:
    // The nesting every format gets unless its factory says otherwise.
    static constexpr std::size_t kDefaultMaxElementDepth = 1024;

    virtual std::unique_ptr<DataObject> create(const std::string& tagName) = 0;
    // The deepest element the parser accepts, the document's outermost element at depth 1.
    virtual std::size_t getMaxElementDepth() const { return kDefaultMaxElementDepth; }
    // Why an element one level deeper is refused, without file or place.
    virtual std::string describeDepthLimit() const
    {
        return "elements nested deeper than " + std::to_string(getMaxElementDepth()) + " levels";
    }
    virtual ~IDataFactory() = default;
};

}  // namespace XF
