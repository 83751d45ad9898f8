/*
 * Builds plug-in dialogs from view resources. CreatePluginDialog turns a resource ID into a spec
 * for the current locale and this plug-in's view resources. CreateDialogFromSpec then asks the
 * dialog manager of the session's application to make the dialog, and answers nil when there is no
 * session or no manager.
 */
#include "binding/PluginDialogs.h"

#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/MLocaleSetting.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "resources/VLID.h"

IDialog* CreatePluginDialog(RsrcID resourceID, IDialog::DialogType dialogType)
{
    const ResourceRef spec(MLocaleSetting::GetLocale(), kVLPluginID, kViewRsrcType, resourceID,
                           kTrue);
    return CreateDialogFromSpec(spec, dialogType);
}

IDialog* CreateDialogFromSpec(const ResourceRef& spec, IDialog::DialogType dialogType)
{
    ISession* session = GetExecutionContextSession();
    if (session == nullptr) {
        return nullptr;
    }
    InterfacePtr<IApplication> application(session->QueryApplication());
    InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
    if (!dialogs) {
        return nullptr;
    }
    return dialogs->CreateNewDialog(spec, dialogType, kTrue, kTrue, kFalse);
}
