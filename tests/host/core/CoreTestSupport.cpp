/*
 * Builds, for each CoreTest fixture, an object model holding the host's implementations plus the
 * test implementations and classes, and offers helpers that create items, observers and test
 * commands. The test implementations report through globals: gLifeLog collects creation and
 * destruction marks, and gTestCommandDo and gTestCommandDoNotify let a test run its own code
 * inside a command's Do and DoNotify. The fixture constructor clears those globals, adds factories
 * and resources, builds the class table and only then makes the database. The destructor drops the
 * database first and then expects no boss to be left alive.
 */
#include "tests/host/core/CoreTestSupport.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IIntData.h"
#include "host/core/data/IStringData.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/PluginResources.h"
#include "host/core/streams/IPMStream.h"

FactoryList gCoreTestFactoryList;
std::string gLifeLog;
std::function<void(ICommand&)> gTestCommandDo;
std::function<void(ICommand&)> gTestCommandDoNotify;

class TestValue : public CPMUnknown<ITestValue> {
public:
    explicit TestValue(IPMUnknown* boss) : CPMUnknown<ITestValue>(boss) {}

    void Set(int32 value) override
    {
        if (value != mValue) {
            PreDirty();
            mValue = value;
        }
    }
    int32 Get() const override { return mValue; }
    void SetText(const std::string& text) override
    {
        if (text != mText) {
            PreDirty();
            mText = text;
        }
    }
    std::string GetText() const override { return mText; }

    // The number is transferred before the text, while OtherValue transfers only a string, so
    // bytes written by one cannot be read back as the other.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferInt32(mValue);
        stream.XferString(mText);
    }

private:
    int32 mValue = 0;
    std::string mText;
};

// Stores only the text, so its bytes do not fit TestValue.
class OtherValue final : public TestValue {
public:
    using TestValue::TestValue;
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        // XferString works on the string by reference, so the text goes through a local copy and
        // SetText stores whatever the stream left there; an unchanged text makes SetText do
        // nothing.
        std::string text = GetText();
        stream.XferString(text);
        SetText(text);
    }
};

template <char Name>
class LifeLog final : public CPMUnknown<IPMUnknown> {
public:
    explicit LifeLog(IPMUnknown* boss) : CPMUnknown<IPMUnknown>(boss)
    {
        // Name is the template character, so LifeLogA appends "+A " here and "-A " in the
        // destructor.
        gLifeLog += std::string("+") + Name + " ";
    }
    ~LifeLog() override { gLifeLog += std::string("-") + Name + " "; }
};
using LifeLogA = LifeLog<'A'>;
using LifeLogB = LifeLog<'B'>;

// Logs what its boss answers, while it is being made, for its own interface and for A's.
class AskingLifeLog final : public CPMUnknown<IPMUnknown> {
public:
    explicit AskingLifeLog(IPMUnknown* boss) : CPMUnknown<IPMUnknown>(boss)
    {
        // Both queries run inside the constructor while the boss is still making its
        // implementations, so the entry records what the boss answers at that moment, as "+C(self
        // X, A Y) " with found or null in place of X and Y.
        const bool self = InterfacePtr<IPMUnknown>(boss, IID_IASKINGLIFELOG) != nullptr;
        const bool a = InterfacePtr<IPMUnknown>(boss, IID_ILIFELOGA) != nullptr;
        gLifeLog += std::string("+C(self ") + (self ? "found" : "null") + ", A " +
                    (a ? "found" : "null") + ") ";
    }
    ~AskingLifeLog() override { gLifeLog += "-C "; }
};

class TestCommand final : public Command {
public:
    explicit TestCommand(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        // The value comes from the command's own IIntData, set by CreateTestCommand; each listed
        // item that answers ITestValue gets it, and items without that interface are skipped.
        InterfacePtr<IIntData> value(this, IID_IINTDATA);
        const UIDList& items = *GetItemList();
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<ITestValue> item(items.GetRef(i), IID_ITESTVALUE);
            if (item) {
                item->Set(value->GetInt());
            }
        }
        // The hook runs after the items are set, so it sees their new values; the failure code is
        // set after it, so a failing command still changes its items before reporting kFailure.
        if (gTestCommandDo) {
            gTestCommandDo(*this);
        }
        InterfacePtr<IBoolData> fail(this, IID_IBOOLDATA);
        if (fail->GetBool()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
        }
    }
    void DoNotify() override
    {
        if (gTestCommandDoNotify) {
            gTestCommandDoNotify(*this);
        }
    }
    PMString* CreateName() override
    {
        InterfacePtr<IStringData> name(this, IID_ISTRINGDATA);
        // An empty IStringData gives no name (nullptr); otherwise a newly allocated PMString is
        // returned.
        return name->GetString().IsEmpty() ? nullptr : new PMString(name->GetString());
    }
};

// Each implementation class is tied to its ID in gCoreTestFactoryList; only the two value classes
// are registered as persistent.
VL_REGISTER_PERSISTENT_IMPLEMENTATION(gCoreTestFactoryList, TestValue, kTestValueImpl);
VL_REGISTER_PERSISTENT_IMPLEMENTATION(gCoreTestFactoryList, OtherValue, kOtherValueImpl);
VL_REGISTER_IMPLEMENTATION(gCoreTestFactoryList, LifeLogA, kLifeLogAImpl);
VL_REGISTER_IMPLEMENTATION(gCoreTestFactoryList, LifeLogB, kLifeLogBImpl);
VL_REGISTER_IMPLEMENTATION(gCoreTestFactoryList, AskingLifeLog, kAskingLifeLogImpl);
VL_REGISTER_IMPLEMENTATION(gCoreTestFactoryList, RecordingObserver, kRecordingObserverImpl);
VL_REGISTER_IMPLEMENTATION(gCoreTestFactoryList, TestCommand, kTestCommandImpl);

// kTestItemBoss, kTestOwnerBoss and kSessionWorkspaceBoss all use this same table.
static constexpr InterfaceEntry kItemInterfaces[] = {
    {IID_ITESTVALUE, kTestValueImpl},
    {IID_ISUBJECT, kSubjectImpl},
};
static constexpr InterfaceEntry kOtherItemInterfaces[] = {
    {IID_ITESTVALUE, kOtherValueImpl},
    {IID_ISUBJECT, kSubjectImpl},
};
// Both IIDs map to the same implementation, so one observer boss can be attached twice under
// different interfaces.
static constexpr InterfaceEntry kObserverInterfaces[] = {
    {IID_IOBSERVER, kRecordingObserverImpl},
    {IID_ISECONDOBSERVER, kRecordingObserverImpl},
};
static constexpr InterfaceEntry kCommandInterfaces[] = {
    {IID_ICOMMAND, kTestCommandImpl},
    {IID_IINTDATA, kIntDataImpl},
    {IID_IBOOLDATA, kBoolDataImpl},
    {IID_ISTRINGDATA, kStringDataImpl},
};
static constexpr InterfaceEntry kLifeLogInterfaces[] = {
    {IID_ILIFELOGA, kLifeLogAImpl},
    {IID_ILIFELOGB, kLifeLogBImpl},
};
static constexpr InterfaceEntry kAskingLifeLogInterfaces[] = {
    {IID_ILIFELOGA, kLifeLogAImpl},
    {IID_ILIFELOGB, kLifeLogBImpl},
    {IID_IASKINGLIFELOG, kAskingLifeLogImpl},
};
// kDerivedItemBoss names kTestItemBoss as its parent and adds LifeLogA in its own table, while
// LifeLogB reaches it through kAddIns.
static constexpr InterfaceEntry kDerivedInterfaces[] = {
    {IID_ILIFELOGA, kLifeLogAImpl},
};
static constexpr InterfaceEntry kDerivedAddIns[] = {
    {IID_ILIFELOGB, kLifeLogBImpl},
};
static constexpr InterfaceEntry kUtilsInterfaces[] = {
    {IID_IDOCUMENTNOTIFYUTILS, kDocumentNotifyUtilsImpl},
};
static constexpr ClassDefinition kCoreTestSupportClasses[] = {
    {kTestUtilsBoss, kInvalidClass, kUtilsInterfaces},
    {kTestItemBoss, kInvalidClass, kItemInterfaces},
    {kOtherItemBoss, kInvalidClass, kOtherItemInterfaces},
    {kTestOwnerBoss, kInvalidClass, kItemInterfaces},
    {kSessionWorkspaceBoss, kInvalidClass, kItemInterfaces},
    {kTestObserverBoss, kInvalidClass, kObserverInterfaces},
    {kTestCommandBoss, kInvalidClass, kCommandInterfaces},
    {kLifeLogBoss, kInvalidClass, kLifeLogInterfaces},
    {kAskingLifeLogBoss, kInvalidClass, kAskingLifeLogInterfaces},
    {kDerivedItemBoss, kTestItemBoss, kDerivedInterfaces},
};
static constexpr AddInDefinition kAddIns[] = {
    {kDerivedItemBoss, kDerivedAddIns},
};
static constexpr PluginResources kCoreTestSupportResources =
    PluginResources().Classes(kCoreTestSupportClasses).AddIns(kAddIns);

CoreTest::CoreTest() : mModel(std::make_unique<host::ObjectModel>())
{
    // The globals are reset before the model is built, so nothing logged or hooked by an earlier
    // test carries over.
    gLifeLog.clear();
    gTestCommandDo = nullptr;
    gTestCommandDoNotify = nullptr;
    mModel->AddImplementations(host::gHostFactoryList);
    mModel->AddImplementations(gCoreTestFactoryList);
    mModel->AddResources(PluginID{kCoreTestPrefix}, kCoreTestSupportResources);
    // BuildClassTable runs only after every factory list and resource set has been added, and the
    // database is made after it.
    EXPECT_EQ(mModel->BuildClassTable(), kSuccess);
    EXPECT_TRUE(mModel->GetProblems().empty());
    mDataBase = std::make_unique<IDataBase>(*mModel, "test");
}

CoreTest::~CoreTest()
{
    // The database is released first and the hooks cleared before Idle runs, and only then are
    // live bosses counted; a nonzero count prints a description of the bosses left.
    mDataBase.reset();
    gTestCommandDo = nullptr;
    gTestCommandDoNotify = nullptr;
    mModel->Idle();
    EXPECT_EQ(mModel->GetLiveBossCount(), 0u)
        << ::testing::PrintToString(mModel->DescribeLiveBosses());
}

InterfacePtr<ITestValue> CoreTest::CreateItem(IDataBase& db, int32 value)
{
    // The boss is created in db and the returned pointer is cast to ITestValue; with the default
    // 0, Set changes nothing because mValue already starts at 0.
    InterfacePtr<ITestValue> item(
        static_cast<ITestValue*>(db.CreateObject(kTestItemBoss, IID_ITESTVALUE)));
    item->Set(value);
    return item;
}

InterfacePtr<IObserver> CoreTest::CreateObserver(PMIID interfaceID)
{
    // The observer boss is made in the model with no database, and interfaceID chooses which of
    // its two observer interfaces is returned.
    InterfacePtr<IObserver> observer(
        static_cast<IObserver*>(CreateObject(mModel.get(), kTestObserverBoss, interfaceID)));
    return observer;
}

InterfacePtr<ICommand> CoreTest::CreateTestCommand(const UIDList& items, int32 value, bool fail,
                                                   const std::string& name)
{
    // The IBoolData set from fail is only read at the end of Do, and the default empty name makes
    // CreateName return nullptr.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTestCommandBoss));
    command->SetItemList(items);
    InterfacePtr<IIntData>(command, IID_IINTDATA)->Set(value);
    InterfacePtr<IBoolData>(command, IID_IBOOLDATA)->Set(fail ? kTrue : kFalse);
    InterfacePtr<IStringData>(command, IID_ISTRINGDATA)->Set(PMString(name));
    return command;
}
