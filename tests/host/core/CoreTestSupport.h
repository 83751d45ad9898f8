#pragma once

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/notification/CObserver.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "tests/host/core/CoreTestIDs.h"
#include "tests/host/core/ITestValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

extern FactoryList gCoreTestFactoryList;

// Creation and destruction of the life-log implementations, in order ("+A +B -B -A ").
extern std::string gLifeLog;

// The observer implementation of kTestObserverBoss: it calls the test's functions.
class RecordingObserver final : public CObserver {
public:
    explicit RecordingObserver(IPMUnknown* boss) : CObserver(boss) {}

    static RecordingObserver* From(IObserver* observer)
    {
        return static_cast<RecordingObserver*>(observer);
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        if (mOnUpdate) {
            mOnUpdate(message, subject, protocol, changedBy);
        }
    }
    void LazyUpdate(ISubject* subject, PMIID protocol, const LazyNotificationData* data) override
    {
        if (mOnLazyUpdate) {
            mOnLazyUpdate(subject, protocol, data);
        }
    }

    std::function<void(ClassID, ISubject*, PMIID, ChangedBy)> mOnUpdate;
    std::function<void(ISubject*, PMIID, const LazyNotificationData*)> mOnLazyUpdate;
};

class ICommand;

// Called by the test command's Do and DoNotify when set (reset by CoreTest).
extern std::function<void(ICommand&)> gTestCommandDo;
extern std::function<void(ICommand&)> gTestCommandDoNotify;

// An object model with the host's implementations and the test classes, and a database.
class CoreTest : public ::testing::Test {
protected:
    CoreTest();
    ~CoreTest() override;

    // A new item in `db` with `value`.
    InterfacePtr<ITestValue> CreateItem(IDataBase& db, int32 value = 0);
    // A new observer boss (not persistent) and its recording observer.
    InterfacePtr<IObserver> CreateObserver(PMIID interfaceID = IID_IOBSERVER);
    // A test command over `items` that sets `value`, failing when `fail`, named `name`.
    InterfacePtr<ICommand> CreateTestCommand(const UIDList& items, int32 value, bool fail = false,
                                             const std::string& name = "");

    std::unique_ptr<host::ObjectModel> mModel;
    std::unique_ptr<IDataBase> mDataBase;
};
