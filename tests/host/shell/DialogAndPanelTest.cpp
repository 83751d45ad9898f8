/*
 * Checks two shell services against a started TestHost: the dialog manager of the session's
 * application, and the panel lookup of the panel utilities. The first test starts the host with
 * the shell test plug-in and the locale de_DE, then asks for a dialog from a view resource that is
 * not defined and expects none. The second test makes a panel widget, registers it on the
 * session's panel list, and checks that the lookup by widget ID finds it only between registration
 * and removal.
 */
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/testkit/TestHost.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "host/ui/panels/IPanelList.h"
#include "host/ui/panels/IPanelUtils.h"
#include "host/ui/widgets/IControlView.h"
#include "tests/host/shell/ShellTestIDs.h"
#include "tests/host/shell/ShellTestPlugIn.h"

#include <gtest/gtest.h>

using host::TestHost;

TEST(DialogMgrTest, TheLocaleIsTheSessionsAndAnUndefinedViewGivesNoDialog)
{
    TestHost testHost(host::TestHostOptions().LinkPlugIn(GetShellTestPlugIn()).Locale("de_DE"));
    ASSERT_TRUE(testHost.Start());
    // The locale given in the options becomes the process-wide locale setting once Start succeeds,
    // and the resource below is keyed by it.
    EXPECT_EQ(MLocaleSetting::GetLocale().GetName(), "de_DE");

    InterfacePtr<IApplication> application(testHost.GetSession()->QueryApplication());
    InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
    ASSERT_TRUE(dialogs);
    const ResourceRef resource(MLocaleSetting::GetLocale(), kShellTestPluginID, kViewRsrcType,
                               RsrcID{4100}, kTrue);
    // No view is defined under RsrcID 4100 for the plug-in, so CreateNewDialog gives null rather
    // than a dialog.
    InterfacePtr<IDialog> dialog(
        dialogs->CreateNewDialog(resource, IDialog::kMovableModal, kTrue, kTrue, kFalse));
    EXPECT_EQ(dialog.get(), nullptr);
}

TEST(PanelUtilsTest, APanelIsFoundByItsWidgetIDOnlyWhileItIsRegistered)
{
    TestHost testHost;
    ASSERT_TRUE(testHost.Start());
    InterfacePtr<IPanelUtils> utils(UtilsBoss::QueryUtils<IPanelUtils>());
    ASSERT_TRUE(utils);
    const WidgetID panelID{0x7900BE};
    // Before the panel is made and registered, its ID finds nothing.
    EXPECT_EQ(InterfacePtr<IControlView>(utils->QueryPanelByWidgetID(panelID)).get(), nullptr);

    InterfacePtr<IControlView> panel(
        CreateObject2<IControlView>(host::ObjectModel::Current(), kPanelWidgetBoss));
    ASSERT_TRUE(panel);
    panel->Init(panelID, PMRect(0, 0, 200, 100), RsrcID{});
    InterfacePtr<IPanelList> panels(testHost.GetSession(), UseDefaultIID());
    panels->AddPanel(panel);
    // Adding the same panel a second time leaves one entry, as the count of 1 checks.
    panels->AddPanel(panel);
    EXPECT_EQ(panels->GetPanelCount(), 1);
    EXPECT_EQ(InterfacePtr<IControlView>(utils->QueryPanelByWidgetID(panelID)).get(), panel.get());
    // An ID that no registered panel has gives null, so the lookup matches the exact ID.
    EXPECT_EQ(InterfacePtr<IControlView>(utils->QueryPanelByWidgetID(WidgetID{0x7900BF})).get(),
              nullptr);

    // Once removed, the panel is no longer found, though this test still holds it through its
    // InterfacePtr.
    panels->RemovePanel(panel);
    EXPECT_EQ(InterfacePtr<IControlView>(utils->QueryPanelByWidgetID(panelID)).get(), nullptr);
}
