/*
 * Covers the basic object model: typed IDs, and bosses that answer IPMUnknown and their class's
 * interfaces with one reference count shared by the whole boss. It also covers InterfacePtr's
 * reference handling, factory records and the registry that looks them up by ID, and how
 * ClassTable resolves classes, inheritance and add-ins or reports what it cannot. A
 * RecordingRegistry maker is added during static initialization, so every ObjectModel in this
 * program builds one. The last test checks that each model passes its plug-in resources to its own
 * registry and fails its build when that registry refuses.
 */
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/base/K2Memory.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/ClassTable.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/ImplementationRegistry.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PluginResources.h"
#include "host/core/objectmodel/ResourceRegistry.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// These are compile-time checks that the ID types convert only when asked to explicitly, and that
// one InterfacePtr type cannot be built from another.
static_assert(!std::is_convertible_v<ClassID, PMIID>, "ID spaces must not mix");
static_assert(!std::is_convertible_v<uint32, ClassID>, "IDs are made explicitly");
static_assert(!std::is_constructible_v<InterfacePtr<IPMUnknown>, InterfacePtr<ITestValue>>,
              "adopting another InterfacePtr's pointer would steal its reference");

TEST(TypedID, PrintsItsSpaceAndNumber)
{
    std::ostringstream out;
    // Each ID prints as its type name and number. ClassID and PMIID print in lowercase hex and UID
    // in decimal.
    out << ClassID{0x2C2A} << " " << PMIID{0x132} << " " << UID{7};
    EXPECT_EQ(out.str(), "ClassID(0x2c2a) PMIID(0x132) UID(7)");
}

using ObjectModelTest = CoreTest;

TEST_F(ObjectModelTest, QueryForIPMUnknownAnswersTheBossItself)
{
    InterfacePtr<ITestValue> value(
        static_cast<ITestValue*>(CreateObject(mModel.get(), kTestItemBoss, IID_ITESTVALUE)));
    InterfacePtr<IPMUnknown> boss(value, IID_IPMUNKNOWN);
    InterfacePtr<IPMUnknown> again(boss, IID_IPMUNKNOWN);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss.get(), again.get());
    // The interface pointer and the boss pointer differ, but FromInterface maps the interface back
    // to the boss answered for IID_IPMUNKNOWN.
    EXPECT_NE(static_cast<IPMUnknown*>(value.get()), boss.get());
    EXPECT_EQ(host::Boss::FromInterface(value.get()), boss.get());
}

TEST_F(ObjectModelTest, AnswersTheInterfacesOfItsClassAndNullForOthers)
{
    InterfacePtr<IPMUnknown> boss(CreateObject(mModel.get(), kTestItemBoss));
    EXPECT_TRUE(InterfacePtr<IPMUnknown>(boss, IID_ITESTVALUE));
    EXPECT_TRUE(InterfacePtr<IPMUnknown>(boss, IID_ISUBJECT));
    EXPECT_FALSE(InterfacePtr<IPMUnknown>(boss, IID_IOBSERVER));
    // Not persistent: no presence interface.
    EXPECT_FALSE(InterfacePtr<IPMUnknown>(boss, IID_IPMPERSIST));
}

TEST_F(ObjectModelTest, CountsReferencesPerBossAndDestroysImplementationsWithTheLast)
{
    InterfacePtr<IPMUnknown> boss(CreateObject(mModel.get(), kLifeLogBoss));
    const host::Boss* raw = host::Boss::FromInterface(boss.get());
    EXPECT_EQ(raw->GetRefCount(), 1);
    {
        InterfacePtr<IPMUnknown> a(boss, IID_ILIFELOGA);
        InterfacePtr<IPMUnknown> b(a, IID_ILIFELOGB);
        // The count belongs to the boss, not to each interface: boss, a and b make 3.
        EXPECT_EQ(raw->GetRefCount(), 3);
    }
    EXPECT_EQ(raw->GetRefCount(), 1);
    EXPECT_EQ(mModel->GetLiveBossCount(), 1u);
    InterfacePtr<IPMUnknown> b(boss, IID_ILIFELOGB);
    boss.reset();
    // b still holds the boss, so A and B stay alive after boss is reset.
    EXPECT_EQ(gLifeLog, "+A +B ");
    b.reset();
    // The last reference destroys the implementations in reverse order of making, and the model
    // then has no live bosses.
    EXPECT_EQ(gLifeLog, "+A +B -B -A ");
    EXPECT_EQ(mModel->GetLiveBossCount(), 0u);
}

TEST_F(ObjectModelTest, DescribesBossesStillAlive)
{
    InterfacePtr<IPMUnknown> boss(CreateObject(mModel.get(), kLifeLogBoss));
    InterfacePtr<IPMUnknown> extra(boss, IID_ILIFELOGA);
    const std::vector<std::string> live = mModel->DescribeLiveBosses();
    ASSERT_EQ(live.size(), 1u);
    // The description gives class, UID and reference count. This boss was made from the model
    // rather than a database, and its expected UID is 0.
    EXPECT_EQ(live[0], "ClassID(0x7d0014) UID(0) references 2");
}

TEST_F(ObjectModelTest, CreateObjectAnswersNullForUnknownClassOrMissingInterface)
{
    EXPECT_EQ(CreateObject(mModel.get(), ClassID{0x12345}), nullptr);
    EXPECT_EQ(CreateObject(mModel.get(), kLifeLogBoss, IID_ITESTVALUE), nullptr);
    EXPECT_EQ(CreateObject(static_cast<host::ObjectModel*>(nullptr), kLifeLogBoss), nullptr);
    // None of the three failing calls leaves a boss behind.
    EXPECT_EQ(mModel->GetLiveBossCount(), 0u);
    EXPECT_EQ(GetObjectModelInstance(), mModel.get());
}

// The derived class answers its parent's interfaces. Creating it logs A and B being made, and IsA
// holds only from derived to parent.
TEST_F(ObjectModelTest, DerivedClassHasParentInterfacesThenOwnThenAddIns)
{
    InterfacePtr<IPMUnknown> boss(CreateObject(mModel.get(), kDerivedItemBoss));
    EXPECT_TRUE(InterfacePtr<IPMUnknown>(boss, IID_ITESTVALUE));
    EXPECT_TRUE(InterfacePtr<IPMUnknown>(boss, IID_ISUBJECT));
    EXPECT_EQ(gLifeLog, "+A +B ");
    EXPECT_TRUE(mModel->GetClasses().IsA(kDerivedItemBoss, kTestItemBoss));
    EXPECT_FALSE(mModel->GetClasses().IsA(kTestItemBoss, kDerivedItemBoss));
}

TEST(InterfacePtr, IsNullSafe)
{
    InterfacePtr<IPMUnknown> fromNull(static_cast<IPMUnknown*>(nullptr), IID_IPMUNKNOWN);
    InterfacePtr<IPMUnknown> fromNullDataBase(static_cast<IDataBase*>(nullptr), UID(1),
                                              IID_IPMUNKNOWN);
    InterfacePtr<IPMUnknown> fromNullRef(UIDRef::gNull, IID_IPMUNKNOWN);
    InterfacePtr<IPMUnknown> fromEmpty(fromNull, IID_IPMUNKNOWN);
    EXPECT_FALSE(fromNull);
    EXPECT_FALSE(fromNullDataBase);
    EXPECT_FALSE(fromNullRef);
    EXPECT_FALSE(fromEmpty);
    fromEmpty.reset();
    // Calling forget on an empty pointer answers null.
    EXPECT_EQ(fromEmpty.forget(), nullptr);
}

TEST_F(ObjectModelTest, InterfacePtrCopiesAddAndMovesKeepTheReferenceCount)
{
    InterfacePtr<IPMUnknown> boss(CreateObject(mModel.get(), kLifeLogBoss));
    const host::Boss* raw = host::Boss::FromInterface(boss.get());
    InterfacePtr<IPMUnknown> copy(boss);
    EXPECT_EQ(raw->GetRefCount(), 2);
    // A move transfers the reference, so the count stays 2 and copy is left empty.
    InterfacePtr<IPMUnknown> moved(std::move(copy));
    EXPECT_EQ(raw->GetRefCount(), 2);
    copy = moved;
    EXPECT_EQ(raw->GetRefCount(), 3);
    const InterfacePtr<IPMUnknown>& sameAsCopy = copy;  // self-assignment, through an alias
    // Assigning the pointer to itself through an alias must not change the count. It stays 3.
    copy = sameAsCopy;
    EXPECT_EQ(raw->GetRefCount(), 3);
    IPMUnknown* forgotten = copy.forget();
    EXPECT_EQ(raw->GetRefCount(), 3);
    // adopted takes over the reference that forget handed out, without adding one. After moved and
    // adopted are reset, only boss's reference is left: 3 - 2 = 1.
    InterfacePtr<IPMUnknown> adopted(forgotten);
    moved.reset();
    adopted.reset();
    EXPECT_EQ(raw->GetRefCount(), 1);
}

TEST(FactoryList, LinksRecordsNewestFirst)
{
    FactoryList list;
    FactoryRecord first(list, ImplementationID{1}, nullptr, nullptr, nullptr, nullptr);
    FactoryRecord second(list, ImplementationID{2}, nullptr, nullptr, nullptr, nullptr);
    // Each record links itself at the head of the list, so the newest record comes first.
    ASSERT_EQ(list.First(), &second);
    EXPECT_EQ(second.mNext, &first);
    EXPECT_EQ(first.mNext, nullptr);
    // A record built with only null arguments reports that it is not persistent.
    EXPECT_FALSE(first.IsPersistent());
}

TEST(FactoryRecord, DestroyIgnoresNull)
{
    // Destroying a null implementation must do nothing.
    host::DestroyImplementation<RecordingObserver>(nullptr);
}

TEST(ImplementationRegistry, RefusesASecondRecordWithTheSameID)
{
    FactoryList list;
    FactoryRecord first(list, ImplementationID{1}, nullptr, nullptr, nullptr, nullptr);
    FactoryRecord clash(list, ImplementationID{1}, nullptr, nullptr, nullptr, nullptr);
    host::ImplementationRegistry registry;
    registry.AddAll(list);
    EXPECT_EQ(registry.Size(), 1u);
    // Of the two records with the same ID, the registry keeps clash, the newer one and the head of
    // the list, and reports the repeated ID as a problem.
    EXPECT_EQ(registry.Find(ImplementationID{1}), &clash);
    ASSERT_EQ(registry.Problems().size(), 1u);
    EXPECT_EQ(registry.Problems()[0], "implementation registered twice: ImplementationID(0x1)");
}

TEST(ClassTable, ReportsWhatItCannotResolve)
{
    static FactoryList list;
    static FactoryRecord record(list, ImplementationID{1}, nullptr, nullptr, nullptr, nullptr);
    static constexpr InterfaceEntry kGood[] = {{PMIID{0x10}, ImplementationID{1}}};
    static constexpr InterfaceEntry kUnknownImpl[] = {{PMIID{0x11}, ImplementationID{9}}};
    struct Row {
        const char* name;
        std::vector<ClassDefinition> classes;
        std::vector<AddInDefinition> addIns;
        const char* problem;
    };
    // Each row is built to cause one problem, and only the first problem reported is compared.
    const Row rows[] = {
        {"unknown implementation",
         {{ClassID{1}, kInvalidClass, kUnknownImpl}},
         {},
         "class ClassID(0x1) names an unknown implementation ImplementationID(0x9) for "
         "PMIID(0x11)"},
        {"unknown parent",
         {{ClassID{1}, ClassID{5}, kGood}},
         {},
         "class ClassID(0x1) has an unknown parent ClassID(0x5)"},
        {"parent cycle",
         {{ClassID{1}, ClassID{2}, kGood}, {ClassID{2}, ClassID{1}, kGood}},
         {},
         "class is its own ancestor: ClassID(0x1)"},
        {"defined twice",
         {{ClassID{1}, kInvalidClass, kGood}, {ClassID{1}, kInvalidClass, kGood}},
         {},
         "class defined twice: ClassID(0x1)"},
        {"add-in for unknown class",
         {},
         {{ClassID{3}, kGood}},
         "add-in for an unknown class: ClassID(0x3)"},
        {"add-in repeats interface",
         {{ClassID{1}, kInvalidClass, kGood}},
         {{ClassID{1}, kGood}},
         "add-in repeats interface PMIID(0x10) of class ClassID(0x1)"},
    };
    host::ImplementationRegistry registry;
    registry.AddAll(list);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new table, while the registry of known implementations is shared by all
        // rows.
        host::ClassTable table;
        table.AddDefinitions(PluginResources()
                                 .Classes({row.classes.data(), row.classes.size()})
                                 .AddIns({row.addIns.data(), row.addIns.size()}));
        EXPECT_EQ(table.Build(registry), kFailure);
        ASSERT_FALSE(table.Problems().empty());
        EXPECT_EQ(table.Problems()[0], row.problem);
    }
}

TEST(ClassTable, OwnEntryReplacesTheParentsImplementation)
{
    static FactoryList list;
    static FactoryRecord one(list, ImplementationID{1}, nullptr, nullptr, nullptr, nullptr);
    static FactoryRecord two(list, ImplementationID{2}, nullptr, nullptr, nullptr, nullptr);
    static constexpr InterfaceEntry kParent[] = {{PMIID{0x10}, ImplementationID{1}},
                                                 {PMIID{0x11}, ImplementationID{1}}};
    static constexpr InterfaceEntry kChild[] = {{PMIID{0x11}, ImplementationID{2}}};
    // The child is listed before its parent, so resolving a class does not depend on the order of
    // definitions.
    static constexpr ClassDefinition kClasses[] = {{ClassID{2}, ClassID{1}, kChild},
                                                   {ClassID{1}, kInvalidClass, kParent}};
    host::ImplementationRegistry registry;
    registry.AddAll(list);
    host::ClassTable table;
    table.AddDefinitions(PluginResources().Classes(kClasses));
    ASSERT_EQ(table.Build(registry), kSuccess);
    const host::ResolvedClass* child = table.Find(ClassID{2});
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->GetInterfaces().size(), 2u);
    // The child keeps its parent's interface order. Its own entry for 0x11 replaces implementation
    // 1 with 2 at the same index.
    EXPECT_EQ(child->GetInterfaces()[0].mRecord, &one);
    EXPECT_EQ(child->GetInterfaces()[1].mRecord, &two);
    EXPECT_EQ(child->FindIndex(PMIID{0x11}), 1);
    EXPECT_EQ(child->FindIndex(PMIID{0x12}), -1);
}

// A built class answers each of its interfaces at its index and -1 for any other ID, whatever
// the IDs: neighbours, IDs far apart, many that share their low bits, one listed twice (its first
// index), none at all.
TEST(ResolvedClassTest, EachInterfaceIsFoundAtItsIndexAndNoOtherID)
{
    // This builds count IDs spaced step apart. For example, (0x3b7c00, 1, 70) gives 0x3b7c00 to
    // 0x3b7c45, so 0x3b7c46 is the first ID past the end. (0x100, 0x10000, 40) ends at 0x270100,
    // so 0x280100 is the next ID in the series and is absent.
    const auto idsFrom = [](uint32 first, uint32 step, int count) {
        std::vector<uint32> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back(first + step * static_cast<uint32>(i));
        }
        return ids;
    };
    const struct {
        const char* name;
        std::vector<uint32> ids;
        std::vector<uint32> absent;
    } rows[] = {
        {"no interfaces", {}, {0x0, 0x1, 0xFFFFFFFF}},
        {"one", {0x11}, {0x0, 0x10, 0x12}},
        {"neighbours", idsFrom(0x3b7c00, 1, 70), {0x3b7bff, 0x3b7c46, 0x0}},
        {"sharing their low bits", idsFrom(0x100, 0x10000, 40), {0x0, 0x101, 0x280100}},
        {"far apart", {0x1, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x3b7c00}, {0x2, 0xFFFFFFFE}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<host::ResolvedInterface> interfaces;
        for (uint32 id : row.ids) {
            interfaces.push_back(host::ResolvedInterface{PMIID{id}, nullptr});
        }
        // The records are null because FindIndex looks only at the interface IDs.
        const host::ResolvedClass built(ClassID{1}, kInvalidClass, interfaces);
        for (std::size_t i = 0; i < row.ids.size(); ++i) {
            EXPECT_EQ(built.FindIndex(PMIID{row.ids[i]}), static_cast<int>(i)) << row.ids[i];
        }
        for (uint32 id : row.absent) {
            EXPECT_EQ(built.FindIndex(PMIID{id}), -1) << id;
        }
    }
    const host::ResolvedClass twice(
        ClassID{1}, kInvalidClass,
        {{PMIID{0x20}, nullptr}, {PMIID{0x21}, nullptr}, {PMIID{0x20}, nullptr}});
    // An ID listed twice answers its first index, 0.
    EXPECT_EQ(twice.FindIndex(PMIID{0x20}), 0);
    EXPECT_EQ(twice.FindIndex(PMIID{0x21}), 1);
}

TEST(K2Memory, AllocatesAndFreesAndIgnoresNull)
{
    void* memory = K2Memory::RTNew(64);
    ASSERT_NE(memory, nullptr);
    // Writing the last of the 64 bytes checks that the whole requested size can be used.
    static_cast<char*>(memory)[63] = 1;
    K2Memory::RTDelete(memory);
    K2Memory::RTDelete(nullptr);
}

// A resource registry of this test's own, made for every object model of this program: it keeps
// the plug-ins whose resources it was handed and refuses, at Check, the plug-in kRefusedPlugIn.
static constexpr PluginID kRefusedPlugIn{0x7FEE0001};

class RecordingRegistry final : public host::ResourceRegistry {
public:
    // Plug-ins are kept in the order they were added, repeats included.
    void Add(PluginID plugIn, const PluginResources&) override { mPlugIns.push_back(plugIn); }
    ErrorCode Check(const host::ClassTable&) override
    {
        // Check clears problems first, so running it again does not stack up earlier problems.
        mProblems.clear();
        for (const PluginID plugIn : mPlugIns) {
            if (plugIn == kRefusedPlugIn) {
                mProblems.push_back("refused plug-in");
            }
        }
        return mProblems.empty() ? kSuccess : kFailure;
    }
    void AppendProblems(std::vector<std::string>& problems) const override
    {
        problems.insert(problems.end(), mProblems.begin(), mProblems.end());
    }

    std::vector<PluginID> mPlugIns;
    std::vector<std::string> mProblems;
};

// The comma expression registers the maker during static initialization and stores true. Each
// ObjectModel made afterwards gets its own RecordingRegistry.
static const bool sRecordingRegistryAdded =
    (host::AddResourceRegistryMaker([] {
         return std::unique_ptr<host::ResourceRegistry>(std::make_unique<RecordingRegistry>());
     }),
     true);

TEST(ResourceRegistry, EachObjectModelHandsItsOwnTheResourcesAndTakesItsVerdict)
{
    // Asserting on the flag makes sure the maker was registered before any model is built here.
    ASSERT_TRUE(sRecordingRegistryAdded);
    constexpr PluginID kFirst{0x7FEE0002};
    constexpr PluginID kSecond{0x7FEE0003};
    struct Case {
        const char* name;
        std::vector<PluginID> registered;
        ErrorCode built;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"nothing registered", {}, kSuccess, {}},
        {"in registration order, one plug-in twice", {kFirst, kSecond, kFirst}, kSuccess, {}},
        {"a refusal fails the build", {kFirst, kRefusedPlugIn}, kFailure, {"refused plug-in"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        host::ObjectModel model;
        // Each case builds a new model, so its registry starts with no plug-ins.
        const auto* registry = model.FindResourceRegistry<RecordingRegistry>();
        ASSERT_NE(registry, nullptr);
        for (const PluginID plugIn : test.registered) {
            model.AddResources(plugIn, PluginResources());
        }
        EXPECT_EQ(registry->mPlugIns, test.registered);
        EXPECT_EQ(model.BuildClassTable(), test.built);
        // The model's problems include what its registry appended, so a refusal shows up here next
        // to the failed build.
        EXPECT_EQ(model.GetProblems(), test.problems);
    }
}
