/*
 * Picks the text a report dialog's list shows for one record set of the session data.
 */
#include "reports/RecordSetEntries.h"

#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "config/IConfigData.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"

PMString RecordSetEntryText(const TF::RecordSet& recordSet)
{
    const std::string label = recordSet.getLabel();
    if (!label.empty()) {
        return ConvertToPMString(label);
    }
    // Without a label, the session workspace's configuration supplies the text; when there is no
    // configuration, the record set's own name is shown.
    InterfacePtr<IConfigData> config(QuerySessionWorkspace(), UseDefaultIID());
    return config ? config->GetPropertyValue(recordSet.getName())
                  : ConvertToPMString(recordSet.getName());
}
