#include "config/load/LoadStatusFromInDeDocProc.h"

#include "common/VLDocumentHelpers.h"
#include "config/DocumentIgnoreData.h"
#include "config/DocumentMarksReadBack.h"
#include "dataengine/tf/DocumentRoot.h"
#include "host/core/strings/StringUtils.h"

#include <sstream>

namespace TF {

bool LoadStatusFromInDeDocProc::readStatus(DocumentRoot* root, const char* /*path*/)
{
    if (root == nullptr) {
        return false;
    }
    std::istringstream in(getStatusText());
    root->setStatusFileRead(true);
    const bool parsed = parseStatusText(in, root);
    // The tree now carries the front document's marks: a toggle that follows may store only
    // the records it changes.
    InterfacePtr<IVLIgnoreData> ignoreData = QueryDocumentIgnoreData(GetFrontDocument());
    DocumentMarksReadBack::Note(parsed ? ignoreData.get() : nullptr, root);
    return parsed;
}

std::string LoadStatusFromInDeDocProc::getStatusText()
{
    InterfacePtr<IVLIgnoreData> ignoreData = QueryDocumentIgnoreData(GetFrontDocument());
    return ignoreData ? StringUtils::ConvertWideStringToUTF8(ignoreData->GetIgnoreText())
                      : std::string();
}

}  // namespace TF
