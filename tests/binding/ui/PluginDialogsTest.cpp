/*
 * Tests creating dialogs from view resources. A test plug-in defines one view whose root widget
 * has the dialog boss class and one plain panel view, and it is linked into a TestHost next to the
 * main plug-in. A dialog comes back, not yet open, only for a defined view of view resource type
 * whose root is a dialog. An undefined view, a non-dialog view or another resource type gives
 * null, and so does any call before the host starts.
 */
#include "binding/ui/PluginDialogs.h"

#include "host/core/ids/DialogIDs.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/TestHost.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLID.h"

#include <gtest/gtest.h>

namespace {

// A plug-in of the test with one dialog view (100) and one view that is no dialog (101).
constexpr PluginID kOtherPlugIn{0x7A0000};
constexpr RsrcID kOtherDialogView{100};
constexpr RsrcID kOtherPanelView{101};

// The kDialogBoss class on the root widget is what makes view 100 a dialog.
constexpr WidgetDefinition kDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{0x7A0001}, {0, 0, 200, 100}).Class(kDialogBoss),
};
// The same panel without the dialog class, which CreateDialogFromSpec must refuse.
constexpr WidgetDefinition kPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, WidgetID{0x7A0002}, {0, 0, 200, 100}),
};
constexpr ViewDefinition kViews[] = {
    {kOtherDialogView, kDialogWidgets, {}},
    {kOtherPanelView, kPanelWidgets, {}},
};
const FactoryList kNoRecords{};
// The plug-in has no factory records; it only supplies the two views above.
PlugIn sOtherPlugIn(kOtherPlugIn, kNoRecords, PluginResources().Views(kViews), nullptr);

}  // namespace

TEST(PluginDialogs, MakeDialogsOfViewResourcesThatHoldOne)
{
    // No host is running yet, so no dialog can be made.
    EXPECT_EQ(CreatePluginDialog(RsrcID{250}, IDialog::kModeless), nullptr);
    host::TestHost testHost(
        host::TestHostOptions().LinkPlugIn(GetPlugIn()).LinkPlugIn(&sOtherPlugIn));
    ASSERT_TRUE(testHost.Start());
    // Views 250 and 4100 are not defined: no dialog. View 3400 is the difference check dialog.
    for (RsrcID view : {RsrcID{250}, RsrcID{4100}}) {
        SCOPED_TRACE(view.Get());
        EXPECT_EQ(InterfacePtr<IDialog>(CreatePluginDialog(view, IDialog::kMovableModal)).get(),
                  nullptr);
    }
    {
        InterfacePtr<IDialog> check(CreatePluginDialog(RsrcID{3400}, IDialog::kMovableModal));
        ASSERT_TRUE(check);
        EXPECT_EQ(check->GetResourceID(), RsrcID{3400});
        EXPECT_EQ(check->GetPluginID(), kVLPluginID);
        EXPECT_FALSE(check->IsOpen());
    }

    // Builds a reference to one of the test plug-in's resources in the current locale.
    const auto viewResource = [](RsrcID view, uint32 type) {
        return ResourceRef(MLocaleSetting::GetLocale(), kOtherPlugIn, type, view, kTrue);
    };
    InterfacePtr<IDialog> dialog(CreateDialogFromSpec(viewResource(kOtherDialogView, kViewRsrcType),
                                                      IDialog::kMovableModal));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetDialogType(), IDialog::kMovableModal);
    EXPECT_EQ(dialog->GetPluginID(), kOtherPlugIn);
    EXPECT_EQ(dialog->GetResourceID(), kOtherDialogView);
    EXPECT_EQ(
        InterfacePtr<IDialog>(
            CreateDialogFromSpec(viewResource(kOtherPanelView, kViewRsrcType), IDialog::kModeless))
            .get(),
        nullptr);
    // The right view with a resource type other than kViewRsrcType finds no dialog.
    EXPECT_EQ(InterfacePtr<IDialog>(CreateDialogFromSpec(viewResource(kOtherDialogView, 0x54455854),
                                                         IDialog::kModeless))
                  .get(),
              nullptr);
    // The dialog is released before the host stops, so no reference to it outlives the host's run.
    dialog.reset();
    testHost.Stop();
}
