#pragma once

#include "host/core/database/IDataBase.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

#include <memory>

// A host running the plug-in, its session workspace and a recorder of what the workspace
// broadcasts on one protocol. RestartHost stops the host (saving the workspace) and starts it
// again over the same folders.
class WorkspaceTest : public ::testing::Test {
protected:
    explicit WorkspaceTest(PMIID protocol)
        : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())), mProtocol(protocol)
    {}

    void SetUp() override { StartHost(); }
    void TearDown() override { StopHost(); }

    void StartHost()
    {
        ASSERT_TRUE(mHost.Start());
        mWorkspace = mHost.QueryWorkspace();
        ASSERT_NE(mWorkspace, nullptr);
        InterfacePtr<ISubject> subject(mWorkspace, UseDefaultIID());
        mRecorder = std::make_unique<host::BroadcastRecorder>(subject.get(), mProtocol);
    }
    void StopHost()
    {
        mRecorder.reset();
        mWorkspace.reset();
        if (mHost.IsRunning()) {
            mHost.Stop();
        }
    }
    void RestartHost()
    {
        StopHost();
        StartHost();
    }

    template <class T>
    InterfacePtr<T> QueryWorkspaceData() const
    {
        return InterfacePtr<T>(mWorkspace, UseDefaultIID());
    }

    IDataBase* WorkspaceDataBase() const { return mHost.GetWorkspaceDataBase(); }
    int32 DirtyCount() const { return host::TestHost::GetDirtyCount(WorkspaceDataBase()); }

    host::TestHost mHost;
    PMIID mProtocol;
    InterfacePtr<IWorkspace> mWorkspace;
    std::unique_ptr<host::BroadcastRecorder> mRecorder;
};
