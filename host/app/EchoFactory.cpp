/*
 * Every tag name gets a new EchoElement, which the caller then owns.
 */
#include "host/app/EchoFactory.h"

#include "host/app/EchoElement.h"

namespace vlhost {

std::unique_ptr<XF::DataObject> EchoFactory::create(const std::string& tagName)
{
    return std::make_unique<EchoElement>(tagName);
}

}  // namespace vlhost
