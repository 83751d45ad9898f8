#pragma once

#include "dataengine/xf/IDataFactory.h"

namespace vlhost {

// Makes an EchoElement for every name, the document's "_ROOT" included.
class EchoFactory : public XF::IDataFactory {
public:
    std::unique_ptr<XF::DataObject> create(const std::string& tagName) override;
};

}  // namespace vlhost
