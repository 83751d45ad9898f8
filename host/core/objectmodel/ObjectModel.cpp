/*
 * Implements the object model's registration, class-table build, live-boss tracking and deferred
 * flushing. Resource registry makers are added process-wide, and each makes one registry per
 * object model at construction. AddResources feeds the class table and every registry, and
 * BuildClassTable builds the table and then has each registry check it. Live bosses sit in an
 * intrusive doubly linked list kept by BossCreated and BossDestroyed.
 */
#include "host/core/objectmodel/ObjectModel.h"

// The object model makes and owns the command processor: the one include of commands here.
#include "host/core/commands/CommandProcessor.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/PlugInModule.h"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <sstream>

namespace host {

static ObjectModel* sCurrentObjectModel = nullptr;

// A function-local static, so makers can be added from static initialisers of any translation
// unit.
static std::vector<ResourceRegistryMaker>& resourceRegistryMakers()
{
    static std::vector<ResourceRegistryMaker> makers;
    return makers;
}

void AddResourceRegistryMaker(ResourceRegistryMaker maker)
{
    resourceRegistryMakers().push_back(maker);
}

const std::vector<ResourceRegistryMaker>& GetResourceRegistryMakers()
{
    return resourceRegistryMakers();
}

// mChanges is declared before mCommands, so it is constructed before the processor receives it.
// Only makers added before this point get a registry.
ObjectModel::ObjectModel() : mCommands(std::make_unique<CommandProcessor>(mChanges))
{
    for (const ResourceRegistryMaker make : GetResourceRegistryMakers()) {
        mResourceRegistries.push_back(make());
    }
    assert(!sCurrentObjectModel && "one object model at a time");
    sCurrentObjectModel = this;
}

ObjectModel::~ObjectModel()
{
    // Deferred tasks run while the command processor still exists.
    mDeferred.Flush();
    mCommands.reset();
    // With bosses still live, each is detached and every module pointer is released without
    // destroying its module, so the clear below leaves those libraries loaded.
    if (mFirstLiveBoss) {
        // A leaked boss may still run code of a module and read its class: keep the modules
        // loaded and the built classes alive.
        for (Boss* boss = mFirstLiveBoss; boss; boss = boss->mNextLive) {
            boss->DetachFromModel();
        }
        mClasses.KeepBuiltClassesForever();
        for (auto& module : mModules) {
            static_cast<void>(module.release());
        }
    }
    mModules.clear();
    if (sCurrentObjectModel == this) {
        sCurrentObjectModel = nullptr;
    }
}

ObjectModel* ObjectModel::Current()
{
    return sCurrentObjectModel;
}

void ObjectModel::AddImplementations(const FactoryList& records)
{
    mImplementations.AddAll(records);
}

void ObjectModel::AddImplementation(const FactoryRecord& record)
{
    mImplementations.Add(record);
}

void ObjectModel::AddResources(PluginID plugIn, const PluginResources& resources)
{
    // The host registers each of its areas under its one ID.
    if (std::find(mPlugIns.begin(), mPlugIns.end(), plugIn) == mPlugIns.end()) {
        mPlugIns.push_back(plugIn);
    }
    mClasses.AddDefinitions(resources);
    for (const std::unique_ptr<ResourceRegistry>& registry : mResourceRegistries) {
        registry->Add(plugIn, resources);
    }
    for (const StringTable& table : resources.GetStringTables()) {
        mStringTables.push_back(table);
    }
}

void ObjectModel::RegisterPlugIn(const PlugIn& plugIn)
{
    plugIn.Register(*this);
}

ErrorCode ObjectModel::LoadPlugIn(const std::string& path, std::string& error)
{
    std::unique_ptr<PlugInModule> module = PlugInModule::Open(path, error);
    // On failure the message is kept for GetProblems and also returned to the caller through
    // `error`.
    if (!module) {
        mLoadProblems.push_back(error);
        return kFailure;
    }
    RegisterPlugIn(*module->GetPlugIn());
    mModules.push_back(std::move(module));
    return kSuccess;
}

ErrorCode ObjectModel::BuildClassTable()
{
    const ErrorCode built = mClasses.Build(mImplementations);
    bool registriesChecked = true;
    for (const std::unique_ptr<ResourceRegistry>& registry : mResourceRegistries) {
        // Check is called before the &&, so every registry is checked and notes its problems even
        // after one has failed.
        registriesChecked = registry->Check(mClasses) == kSuccess && registriesChecked;
    }
    // Registration and load problems also fail the build, even when the table itself built.
    if (built != kSuccess || !registriesChecked || !mImplementations.Problems().empty() ||
        !mLoadProblems.empty()) {
        return kFailure;
    }
    return kSuccess;
}

std::vector<std::string> ObjectModel::GetProblems() const
{
    // Problems come out grouped: load, then implementations, then classes, then each registry's
    // own.
    std::vector<std::string> problems = mLoadProblems;
    const auto& implementations = mImplementations.Problems();
    problems.insert(problems.end(), implementations.begin(), implementations.end());
    const auto& classes = mClasses.Problems();
    problems.insert(problems.end(), classes.begin(), classes.end());
    for (const std::unique_ptr<ResourceRegistry>& registry : mResourceRegistries) {
        registry->AppendProblems(problems);
    }
    return problems;
}

Boss* ObjectModel::CreateBoss(ClassID classID)
{
    const ResolvedClass* definition = mClasses.Find(classID);
    if (!definition) {
        return nullptr;
    }
    return Boss::Create(*this, *definition);
}

std::vector<std::string> ObjectModel::DescribeLiveBosses() const
{
    std::vector<std::string> lines;
    for (const Boss* boss = mFirstLiveBoss; boss; boss = boss->mNextLive) {
        std::ostringstream line;
        line << boss->GetClass() << " " << boss->GetUID() << " references " << boss->GetRefCount();
        lines.push_back(line.str());
    }
    // Sorted so the output does not depend on creation order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

void ObjectModel::LeaveHostCall(bool unwinding)
{
    --mHostCallDepth;
    // Only the outermost call flushes; a nested call's end, or an unwinding one, leaves the tasks
    // queued for later.
    if (mHostCallDepth == 0 && !unwinding) {
        mDeferred.Flush();
    }
}

void ObjectModel::Idle()
{
    mDeferred.Flush();
}

void ObjectModel::ReportProblem(std::string problem)
{
    if (mProblemSink) {
        mProblemSink(std::move(problem));
        return;
    }
    std::cerr << "vlhost: " << problem << "\n";
}

void ObjectModel::BossCreated(Boss& boss)
{
    // Pushes the boss at the head. For example, with A alone, creating B gives B then A, and A's
    // previous link points at B.
    boss.mPreviousLive = nullptr;
    boss.mNextLive = mFirstLiveBoss;
    if (mFirstLiveBoss) {
        mFirstLiveBoss->mPreviousLive = &boss;
    }
    mFirstLiveBoss = &boss;
    ++mLiveBossCount;
}

void ObjectModel::BossDestroyed(Boss& boss)
{
    (boss.mPreviousLive ? boss.mPreviousLive->mNextLive : mFirstLiveBoss) = boss.mNextLive;
    if (boss.mNextLive) {
        boss.mNextLive->mPreviousLive = boss.mPreviousLive;
    }
    boss.mPreviousLive = nullptr;
    boss.mNextLive = nullptr;
    --mLiveBossCount;
}

}  // namespace host

IObjectModel* GetObjectModelInstance()
{
    // Null when no object model exists.
    return host::ObjectModel::Current();
}
