#pragma once

#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/document/IDocument.h"
#include "host/document/xml/XMLReference.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/XMLActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A host running the plug-in and a new document with a graphic frame F whose content element
// is E ("vl-field-photo"), and an element L without content ("vl-field-loose"). Helpers read
// the plug-in's data on any of them and change it inside a command sequence, as the plug-in's
// own code would outside its commands.
class ElementDataTest : public ::testing::Test {
protected:
    ElementDataTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        mFrame = mLayout->AddGraphicFrame(PMRect(10, 10, 110, 60));
        const XMLReference root = host::XMLActions::RootOf(mLayout->GetDocument());
        ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "vl-field-photo", root, -1, mElement),
                  kSuccess);
        ASSERT_EQ(host::XMLActions::AddElement(mHost, root, "vl-field-loose", mLoose), kSuccess);
        mLayout->Finish();
        InterfacePtr<ISubject> subject(mLayout->GetDocument(), UseDefaultIID());
        mDocumentSubject = subject.get();
    }

    void TearDown() override
    {
        mLayout.reset();
        mHost.Stop();
    }

    IDataBase* db() const { return mLayout->GetDataBase(); }
    int32 UndoCount() const { return db()->GetUndoHistory().GetUndoCount(); }
    int32 DirtyCount() const { return host::TestHost::GetDirtyCount(db()); }

    // The interface T on the element (by reference) or page item.
    template <class T>
    static InterfacePtr<T> DataOn(const XMLReference& element)
    {
        return InterfacePtr<T>(element.GetUIDRef(), UseDefaultIID());
    }
    template <class T>
    static InterfacePtr<T> DataOn(const UIDRef& item)
    {
        return InterfacePtr<T>(item, UseDefaultIID());
    }

    // Runs `change` as one call into the host inside a command sequence (one undo step).
    template <class Action>
    void Change(Action&& change)
    {
        mHost.Call([&] {
            CmdUtils::SequenceContext sequence{PMString("Change Element Data")};
            change();
        });
    }

    // The command wrappers on the utils boss, run as one call into the host.
    template <class Operation>
    ErrorCode WithCmds(Operation&& operation)
    {
        return mHost.Call([&] {
            InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
            EXPECT_NE(cmds, nullptr);
            return cmds ? operation(*cmds) : kFailure;
        });
    }

    static WideString Wide(const std::string& utf8) { return WideString(PMString(utf8)); }

    host::TestHost mHost;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    UIDRef mFrame;
    XMLReference mElement;
    XMLReference mLoose;
    ISubject* mDocumentSubject = nullptr;
};
