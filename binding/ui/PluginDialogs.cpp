/*
 * Builds dialogs from view resources through the dialog manager of the session's application.
 * CreatePluginDialog adds the plug-in's ID, the view resource type and the current locale, then
 * passes the result to CreateDialogFromSpec.
 */
#include "binding/ui/PluginDialogs.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/MLocaleSetting.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "resources/VLID.h"

IDialog* CreatePluginDialog(RsrcID resourceID, IDialog::DialogType dialogType)
{
    const ResourceRef resource(MLocaleSetting::GetLocale(), kVLPluginID, kViewRsrcType, resourceID,
                               kTrue);
    return CreateDialogFromSpec(resource, dialogType);
}

IDialog* CreateDialogFromSpec(const ResourceRef& resource, IDialog::DialogType dialogType)
{
    ISession* session = GetExecutionContextSession();
    // With no session there is no application to ask.
    if (session == nullptr) {
        return nullptr;
    }
    // A null application leaves the dialog manager null as well, which is answered just below.
    InterfacePtr<IApplication> application(session->QueryApplication());
    InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
    if (!dialogs) {
        return nullptr;
    }
    return dialogs->CreateNewDialog(resource, dialogType, kTrue, kTrue, kFalse);
}
