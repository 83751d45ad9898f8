#pragma once

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "host/testkit/ToolActions.h"
#include "layouttools/frames/ILayoutFrameData.h"
#include "panels/layout/ILayoutFrame.h"
#include "panels/layout/ILayoutFrameManager.h"
#include "panels/layout/LayoutFrameLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A host running the plug-in with a new document (one 612 x 792 page at the pasteboard's
// origin, "Layer 1"), and the ways a test makes and reads layout frames: labels numbered by the
// plug-in's command, frames (a rectangle and its label, grouped) on the layout-frame layer,
// and the layout frame tool as a user draws with it.
class LayoutFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mHost = std::make_unique<host::TestHost>(host::TestHostOptions().LinkPlugIn(GetPlugIn()));
        ASSERT_TRUE(mHost->Start());
        mLayout = std::make_unique<host::LayoutBuilder>(*mHost);
    }

    void TearDown() override
    {
        mLayout.reset();
        mHost->Stop();
    }

    IDocument* Document() const { return mLayout->GetDocument(); }
    IDataBase* db() const { return mLayout->GetDataBase(); }
    int32 UndoCount() const { return db()->GetUndoHistory().GetUndoCount(); }

    // New items of the builder go onto the layout-frame layer (made the first time).
    void OnFrameLayer()
    {
        if (!mHasFrameLayer) {
            mLayout->AddLayer(kLayoutFrameLayerName);
            mHasFrameLayer = true;
        }
        mLayout->OnLayer(kLayoutFrameLayerName);
    }

    // SetLayoutFrameDataCmd over the items with the number.
    ErrorCode NumberItems(const UIDList& items, const std::string& number)
    {
        return mHost->Call([&] {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetLayoutFrameDataCmdBoss));
            InterfacePtr<IStringData> data(command, UseDefaultIID());
            if (!data) {
                return kFailure;
            }
            PMString text(number);
            text.SetTranslatable(false);
            data->Set(text);
            command->SetItemList(items);
            return CmdUtils::ProcessCommand(command);
        });
    }

    // A text frame on the current layer, numbered by the command.
    UIDRef AddLabel(const std::string& number, const PMRect& bounds)
    {
        const UIDRef label = mLayout->AddTextFrame(bounds);
        EXPECT_EQ(NumberItems(UIDList(label), number), kSuccess);
        return label;
    }

    // A frame as the tool makes it, on the layout-frame layer: a rectangle and its label of
    // the same bounds, grouped; the label.
    UIDRef AddFrame(const std::string& number, const PMRect& bounds)
    {
        OnFrameLayer();
        const UIDRef shape = mLayout->AddRectangle(bounds);
        const UIDRef label = AddLabel(number, bounds);
        mLayout->Group({shape, label});
        return label;
    }

    InterfacePtr<ILayoutFrameManager> Manager() const
    {
        return InterfacePtr<ILayoutFrameManager>(UtilsBoss::QueryUtils<ILayoutFrameManager>());
    }

    // The frames of the front document in number order, as "N (l, t, r, b)".
    std::vector<std::string> SortedFrames()
    {
        return mHost->Call([&] {
            std::vector<std::string> frames;
            InterfacePtr<ILayoutFrameManager> manager = Manager();
            manager->ReloadLayoutFrames();
            for (ILayoutFrame* frame : manager->GetSortedLayoutFrames()) {
                frames.push_back(frame->GetNumberText() + " " +
                                 host::FormatRect(frame->GetBounds()));
            }
            return frames;
        });
    }

    // The number an item carries, and its story's text.
    std::string NumberOf(const UIDRef& item) const
    {
        InterfacePtr<ILayoutFrameData> data(item, UseDefaultIID());
        return data ? PMString(data->GetNumber()).GetUTF8String() : "(none)";
    }
    static std::string StoryTextOf(const UIDRef& frame)
    {
        return host::TextActions::DescribeStory(host::TextActions::StoryOf(frame));
    }

    bool ChooseFrameTool()
    {
        return host::ToolActions::ChooseTool(
            *mHost, host::ToolActions::FindTool(*mHost, "Layout Frame Tool"));
    }

    std::unique_ptr<host::TestHost> mHost;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    bool mHasFrameLayer = false;
};
