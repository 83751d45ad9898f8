/*
 * A form's path is only its id as root; its visit calls visitFormatInfo, not visitFormatSet.
 */
#include "dataengine/tf/FormatInfo.h"

namespace TF {

TXPATH FormatInfo::getPath(bool withRoot) const
{
    TXPATH path;
    // Without root, entry paths start at their own ids.
    if (withRoot) {
        path.setRoot(getId());
    }
    return path;
}

std::int32_t FormatInfo::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitFormatInfo(this);
    if (own != kEnterChildren) {
        return own;
    }
    return acceptChildren(visitor);
}

}  // namespace TF
