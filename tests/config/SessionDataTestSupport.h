/*
 * Gives each test a fresh host linked with the plug-in, plus its workspace, the workspace's
 * IvlDataRecordSetContena and a broadcast recorder on the workspace's subject. SetUp starts the
 * host, takes those objects and creates the data folder. TearDown releases them before stopping
 * the host. Tests write input files with put into folder(), drive the session data inside
 * mHost.Call, and read what was broadcast with takeMessages. takeMessages names each message and
 * empties the recorder, so each call answers only what arrived since the previous one.
 */
#pragma once

#include "config/IvlDataRecordSetContena.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// A host running the plug-in, its session data, a recorder of the session data's messages and an
// empty data folder ("data" under the host's root).
class SessionDataTest : public ::testing::Test {
protected:
    // The plug-in is linked here, at construction, so the Start call in SetUp runs the host with
    // it loaded.
    SessionDataTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mWorkspace = mHost.QueryWorkspace();
        mData = InterfacePtr<IvlDataRecordSetContena>(mWorkspace, UseDefaultIID());
        ASSERT_NE(mData, nullptr);
        InterfacePtr<ISubject> subject(mWorkspace, UseDefaultIID());
        mRecorder =
            std::make_unique<host::BroadcastRecorder>(subject.get(), IID_IVLDATARECORDSETCONTENA);
        std::filesystem::create_directories(folder());
    }

    void TearDown() override
    {
        // Released in the reverse of the order SetUp took them, and before Stop, so nothing still
        // holds the workspace or its subject when the host shuts down.
        mRecorder.reset();
        mData.reset();
        mWorkspace.reset();
        mHost.Stop();
    }

public:
    std::string folder() const { return mHost.PathOf("data"); }
    void put(const std::string& name, const std::string& bytes)
    {
        WriteTestFile(folder() + "/" + name, bytes);
    }

protected:
    // The messages heard since the last call, by name, joined by ", ".
    std::string takeMessages()
    {
        std::string text;
        for (const host::Broadcast& broadcast : mRecorder->GetBroadcasts()) {
            // The separator goes only before the second and later names, so no messages give an
            // empty string.
            text += (text.empty() ? "" : ", ") + messageName(broadcast.mMessage);
            // Every message is expected to have an object as its sender, not an interface.
            EXPECT_TRUE(broadcast.mSenderIsObject);
        }
        mRecorder->Clear();
        return text;
    }

    // An ID missing from the table answers "unknown" instead of failing, so an unexpected message
    // still shows up in the joined text.
    static std::string messageName(ClassID message)
    {
        const std::pair<ClassID, const char*> names[] = {
            {kVLDataFolderChangedMessage, "folder"},
            {kVLDataFileChangedMessage, "file"},
            {kVLFormatSelectedMessage, "format"},
            {kVLRecordSelectionChangedMessage, "selection"},
            {kVLRecordFilterChangedMessage, "filter"},
            {kVLDataProcessedMessage, "processed"},
            {kVLDataReloadedMessage, "reloaded"},
            {kVLSortChangedMessage, "sort"},
        };
        for (const auto& [id, name] : names) {
            if (id == message) {
                return name;
            }
        }
        return "unknown";
    }

    // The conversion folder under the test host's home.
    std::string temporaryFolder() const
    {
        return mHost.GetSettings().mHomeFolder + "/Library/Application Support/Tivra/temp";
    }

    host::TestHost mHost;
    InterfacePtr<IWorkspace> mWorkspace;
    InterfacePtr<IvlDataRecordSetContena> mData;
    std::unique_ptr<host::BroadcastRecorder> mRecorder;
};
