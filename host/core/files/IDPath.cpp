/*
 * Type kPOSIXPathType is converted to UTF-8 and normalised as a POSIX path; every other type goes
 * through IDFile's path-text constructor, which takes either form.
 */
#include "host/core/files/IDPath.h"

#include "host/core/strings/PMString.h"
#include "host/core/strings/StringUtils.h"

#include <ostream>

IDFile IDPath::GetIDFile() const
{
    if (mType == kPOSIXPathType) {
        return IDFile::FromPOSIXPath(StringUtils::ConvertWideStringToUTF8(mPath));
    }
    return IDFile(PMString(mPath));
}

std::ostream& operator<<(std::ostream& out, const IDPath& path)
{
    return out << "IDPath(" << path.GetPath() << ", type " << path.GetPathType() << ")";
}
