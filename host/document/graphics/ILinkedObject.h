#pragma once

#include "host/core/base/UID.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

// On placed content (persistent): the UIDs of its links, which the link manager answers.
class ILinkedObject : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILINKEDOBJECT;

    virtual const std::vector<UID>& GetLinks() const = 0;
    virtual void SetLinks(const std::vector<UID>& links) = 0;
};
