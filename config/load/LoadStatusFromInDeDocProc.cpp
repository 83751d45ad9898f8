#include "config/load/LoadStatusFromInDeDocProc.h"

#include "common/VLDocumentHelpers.h"
#include "config/DocumentIgnoreData.h"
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
    return parseStatusText(in, root);
}

std::string LoadStatusFromInDeDocProc::getStatusText()
{
    InterfacePtr<IVLIgnoreData> ignoreData = QueryDocumentIgnoreData(GetFrontDocument());
    return ignoreData ? StringUtils::ConvertWideStringToUTF8(ignoreData->GetIgnoreText())
                      : std::string();
}

}  // namespace TF
