/*
 * Test fixture for the record list panel: SetUp writes the colour configuration into the plug-in
 * bundle, starts the host, copies the garden fixtures into a fresh data folder and takes the
 * workspace's record set. Tests then call ShowPanel or ShowGarden (which calls ShowPanel) before
 * using mPanel or mTree, and OpenLayout or BindText before using mLayout. BindText types text into
 * a new frame and binds it to a field through IVLDataFieldCommands, all on the host's side via
 * mHost.Call. TearDown drops every held object before the host stops.
 */
#pragma once

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "host/testkit/TreeRobot.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/records/IDataRcLstPanel.h"
#include "resources/VLID.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace recordlisttest {

// The configuration's text colours of three states, each its own; "DATA_ONLY" and
// "DOCUMENT_ONLY" have no entry.
inline constexpr const char* kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<plugin-config>
  <color-def>
    <color name="differ" value="#2040A0"/>
    <color name="equal" value="#406080"/>
    <color name="exists" value="#A08060"/>
    <state-color name="DIFFER_DATA" text-color="@differ"/>
    <state-color name="DATA_EQUALITY" text-color="@equal"/>
    <state-color name="OBJ_EXISTS" text-color="@exists"/>
  </color-def>
</plugin-config>
)";

// Uses VL_SOURCE_DIR when set, otherwise the directory three levels above this header;
// lexically_normal folds the "../.." out of the returned path.
inline std::string FixturePath(const std::string& name)
{
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    const std::filesystem::path root =
        sourceDir != nullptr ? std::filesystem::path(sourceDir)
                             : std::filesystem::path(__FILE__).parent_path() / "../../..";
    return std::filesystem::absolute(root / "tests/fixtures/panels" / name)
        .lexically_normal()
        .string();
}

// A host running the plug-in with the configuration above and a data folder holding the garden
// records twice (an edition file and a CSV file); helpers act on the record list panel as a
// user does.
class RecordListTest : public ::testing::Test {
protected:
    // mHost is declared before mPalettes, so it is already built when PaletteActions receives it.
    RecordListTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())), mPalettes(mHost) {}

    void SetUp() override
    {
        // Written before Start, so the file is already in place when the plug-in is loaded.
        std::ofstream(mHost.GetSettings().mPluginBundleFolder + "/Resources/VERSOLIN_Config.xml",
                      std::ios::binary)
            << kConfig;
        ASSERT_TRUE(mHost.Start());
        mFolder = mHost.PathOf("garden");
        std::filesystem::create_directories(mFolder);
        for (const char* name : {"garden.xml", "garden.csv"}) {
            // Each fixture keeps its own name, which is what ShowGarden picks from the file list.
            std::filesystem::copy_file(FixturePath(name), mFolder + "/" + name);
        }
        // A failed assertion in SetUp stops the test before its body runs.
        mData = InterfacePtr<IvlDataRecordSetContena>(mHost.QueryWorkspace(), UseDefaultIID());
        ASSERT_NE(mData, nullptr);
    }

    void TearDown() override
    {
        // Robots and interface pointers are released before Stop, so none of them outlives the
        // host it refers to.
        mTree.reset();
        mPanel.reset();
        mData.reset();
        mLayout.reset();
        mHost.Stop();
    }

    // Shows the panel and takes its widgets and list.
    void ShowPanel()
    {
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLDataRecordListPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        mPanel = std::make_unique<host::WidgetRobot>(mHost, panel.get());
        mTree = std::make_unique<host::TreeRobot>(mHost, mPanel->Find(kVLRcLstTreeWidgetID));
    }

    // Shows the panel, chooses the garden folder with the panel's button and then the edition
    // file from the file list.
    void ShowGarden()
    {
        ShowPanel();
        mHost.QueueChooserAnswer(mFolder);
        ASSERT_TRUE(mPanel->Click(kVLRcLstDataFolderButtonWidgetID));
        ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, std::string("garden.xml")));
    }

    // The rows' names as the tree shows them, top to bottom.
    std::vector<std::string> Rows() const { return mTree->Names(); }

    // Keys in the order the record set stores them, converted to UTF-8 for comparison with plain
    // strings.
    std::vector<std::string> SelectedKeys() const
    {
        std::vector<std::string> keys;
        for (const PMString& key : mData->GetSelectedRecords()) {
            keys.push_back(key.GetUTF8String());
        }
        return keys;
    }

    // Queries the panel's own interface from the palette's root widget and runs the operation on
    // the host's side; the assertion returns early when the panel lacks that interface.
    template <class Operation>
    void WithPanel(Operation&& operation)
    {
        InterfacePtr<IControlView> root = mPalettes.QueryPanel(kVLDataRecordListPanelWidgetID);
        InterfacePtr<IDataRcLstPanel> panel(root, UseDefaultIID());
        ASSERT_NE(panel, nullptr);
        mHost.Call([&] { operation(*panel); });
    }

    // The dynamic_cast yields null when the object found at the path is no TF::Field, which
    // BindText reports per path.
    TF::Field* FieldAt(const std::string& path)
    {
        return dynamic_cast<TF::Field*>(
            mHost.Call([&] { return FindFieldByPathText(WideString(PMString(path))); }));
    }

    // A new document, the front one, that BindText adds its frames to.
    void OpenLayout()
    {
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        mLayout->Finish();
    }

    // A text frame showing `text`, all of it bound to the field at the path.
    UIDRef BindText(const std::string& path, const std::string& text, const PMRect& bounds)
    {
        // A binding without an open layout opens one first.
        if (!mLayout) {
            OpenLayout();
        }
        const UIDRef frame = mLayout->AddTextFrame(bounds);
        const UIDRef story = host::TextActions::StoryOf(frame);
        // Typed at offset 0 of the frame's story, so the range below starts at 0.
        EXPECT_EQ(host::TextActions::Type(mHost, story, 0, text), kSuccess);
        TF::Field* field = FieldAt(path);
        EXPECT_NE(field, nullptr) << path;
        XMLReference made;
        // The range's length is counted in WideString units of the text, so the element spans
        // exactly what was typed.
        const ErrorCode result = mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            return cmds->CreateTextElement(
                InDesign::TextRange(story, 0,
                                    static_cast<int32>(WideString(PMString(text)).Length())),
                WideString(), GetFormatOfField(field), field, &made);
        });
        // EXPECT rather than ASSERT: the frame is returned even when the binding failed, so
        // callers still get a frame.
        EXPECT_EQ(result, kSuccess) << path;
        return frame;
    }

    // Counts undo steps of the workspace's database, which are separate from the document's own
    // undo history.
    int32 WorkspaceUndoCount() const
    {
        return mHost.GetWorkspaceDataBase()->GetUndoHistory().GetUndoCount();
    }

    host::TestHost mHost;
    host::PaletteActions mPalettes;
    std::string mFolder;
    InterfacePtr<IvlDataRecordSetContena> mData;
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::unique_ptr<host::TreeRobot> mTree;
    std::unique_ptr<host::LayoutBuilder> mLayout;
};

}  // namespace recordlisttest
