/*
 * Fixture for the frame tests: each test gets a freshly started host and a layout builder on it,
 * and tears both down afterwards. Tests add frames, options and resize words through the helpers,
 * call mLayout->Finish(), and then pass each operation to Run so that it executes inside the host.
 * AttributeAt, BoundsOf, Exists and UndoCount read the results back afterwards.
 */
#pragma once

#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/ITransform.h"
#include "host/document/text/ITextModel.h"
#include "host/testkit/CompositionActions.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// A host running the plug-in (whose layout-frame data every page item carries) with a new
// document of one 612 x 792 page at the pasteboard's origin. Text frames are filled
// with runs of "x": at 12 pt each takes 6 points and a line 14.4, and the text breaks anywhere,
// so a frame 100 wide and 30 high shows 2 lines of 16.
class FrameTest : public ::testing::Test {
protected:
    // The builder is made only after Start succeeds. If Start fails, ASSERT_TRUE returns from this
    // helper with mLayout still null.
    void StartHost()
    {
        host::TestHostOptions options;
        options.LinkPlugIn(GetPlugIn());
        mHost = std::make_unique<host::TestHost>(options);
        ASSERT_TRUE(mHost->Start());
        mLayout = std::make_unique<host::LayoutBuilder>(*mHost);
    }

    void SetUp() override { StartHost(); }

    // The builder is released before the host stops because it was built on *mHost. The host is
    // stopped only if one exists.
    void TearDown() override
    {
        mLayout.reset();
        if (mHost) {
            mHost->Stop();
        }
    }

    IDataBase* db() const { return mLayout->GetDataBase(); }
    // Tests compare this count before and after an operation to see how many undoable steps it
    // added; 0 means nothing was recorded.
    int32 UndoCount() const { return db()->GetUndoHistory().GetUndoCount(); }

    // A text frame showing `characters` x's.
    UIDRef AddTextFrame(const PMRect& bounds, int32 characters, int32 columns = 1)
    {
        const UIDRef frame = mLayout->AddTextFrame(bounds, columns);
        // A count of zero (or less) types nothing, which leaves the story empty for the
        // blank-frame tests.
        if (characters > 0) {
            EXPECT_EQ(host::TextActions::Type(*mHost, host::TextActions::StoryOf(frame), 0,
                                              std::string(characters, 'x')),
                      kSuccess);
        }
        return frame;
    }

    // Adds the option through the command interface on the utils boss, inside the host. If the
    // query fails, the result is kFailure, and EXPECT_EQ records the failure without stopping the
    // test.
    void AddOption(const UIDRef& frame, int32 kind, PMReal limit, PMReal step,
                   bool16 rollback = kFalse)
    {
        const ErrorCode added = mHost->Call([&] {
            InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
            return cmds ? cmds->AddOversetOptionItem(
                              frame, VLOversetOptionItem(kind, limit, step, rollback,
                                                         WideString(PMString("option"))))
                        : kFailure;
        });
        EXPECT_EQ(added, kSuccess);
    }

    void SetResizeWord(const UIDRef& item, int32 word)
    {
        // ASSERT_NE inside the lambda only returns from the lambda, so an item without the
        // definition data skips the write.
        mHost->Call([&] {
            CmdUtils::SequenceContext sequence{PMString("Set Resize Option")};
            InterfacePtr<IvlTmplFmtDefData> definition(item, UseDefaultIID());
            ASSERT_NE(definition, nullptr);
            definition->SetFrameResizeOption(word);
        });
    }

    // A value of the story at index 0 or at its last character.
    std::optional<PMReal> AttributeAt(const UIDRef& frame, ClassID attributeClass,
                                      bool last = false) const
    {
        const UIDRef story = host::TextActions::StoryOf(frame);
        InterfacePtr<ITextModel> model(story, UseDefaultIID());
        // With last set, a model of total length L is read over [L-2, L-1). Without a model, or
        // without last, the range is [0, 1).
        const int32 index = last && model ? model->TotalLength() - 2 : 0;
        return host::CompositionActions::ReadAttribute(story, index, index + 1, attributeClass);
    }

    // The inner bounds are mapped to pasteboard coordinates, which equal page coordinates because
    // the page sits at the origin. An item lacking either interface, such as a deleted one, gives
    // the zero rect.
    static PMRect BoundsOf(const UIDRef& item)
    {
        InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
        InterfacePtr<ITransform> transform(item, UseDefaultIID());
        return geometry && transform ? geometry->GetBoundsFor(transform->InnerToPasteboardMatrix())
                                     : PMRect(0, 0, 0, 0);
    }

    static bool Exists(const UIDRef& item)
    {
        // A deleted item no longer answers IGeometry, so this reports false.
        return InterfacePtr<IGeometry>(item, UseDefaultIID()) != nullptr;
    }

    std::string Columns(const UIDRef& frame) const
    {
        return host::CompositionActions::DescribeColumns(frame);
    }

    // decltype(auto) keeps the operation's own return type (ErrorCode, bool16, PMRect, UIDRef)
    // through mHost->Call.
    template <class Operation>
    decltype(auto) Run(Operation&& operation)
    {
        return mHost->Call(std::forward<Operation>(operation));
    }

    std::unique_ptr<host::TestHost> mHost;
    std::unique_ptr<host::LayoutBuilder> mLayout;
};
