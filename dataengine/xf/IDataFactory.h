#pragma once

#include <memory>
#include <string>

namespace XF {

class DataObject;

// Maps an element name to a new data object. The parser binding asks it once for "_ROOT" (the
// object of the document itself) and once per element; a null answer makes the parser skip the
// element and everything inside it.
class IDataFactory {
public:
    virtual std::unique_ptr<DataObject> create(const std::string& tagName) = 0;
    virtual ~IDataFactory() = default;
};

}  // namespace XF
