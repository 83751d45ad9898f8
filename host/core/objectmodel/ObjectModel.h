#pragma once

#include "host/core/base/ChangeRecorder.h"
#include "host/core/database/FreshPartBytes.h"
#include "host/core/objectmodel/ClassTable.h"
#include "host/core/objectmodel/DeferredQueue.h"
#include "host/core/objectmodel/ImplementationRegistry.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/objectmodel/ResourceRegistry.h"
#include "host/core/strings/StringTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Boss;
class CommandProcessor;
class PlugInModule;

// The object model of one running host: the implementation registry, the class table, the loaded
// plug-in modules, every live boss, the command processor, its change recorder and the deferred
// queue. The session owns it; while it exists it is the one that GetObjectModelInstance answers
// (one at a time). Registration comes first (the host's factory lists and resources, then each
// plug-in, loaded with dlopen or linked statically), then BuildClassTable, then bosses can be made.
// Bosses still alive when it goes are reported by DescribeLiveBosses beforehand; then the modules
// they need stay loaded, so a leaked boss never points into an unloaded library.
class ObjectModel final : public IPlugInRegistrar {
public:
    ObjectModel();
    ~ObjectModel() override;
    ObjectModel(const ObjectModel&) = delete;
    ObjectModel& operator=(const ObjectModel&) = delete;

    static ObjectModel* Current();

    // Registration.
    void AddImplementations(const FactoryList& records);
    void AddImplementation(const FactoryRecord& record) override;
    void AddResources(PluginID plugIn, const PluginResources& resources) override;
    void RegisterPlugIn(const PlugIn& plugIn);
    // Loads a plug-in module with dlopen and registers it; on failure `error` says why.
    [[nodiscard]] ErrorCode LoadPlugIn(const std::string& path, std::string& error);
    // Builds the class table, then has each resource registry check its tables against it.
    [[nodiscard]] ErrorCode BuildClassTable();
    // Problems found by registration and by BuildClassTable.
    std::vector<std::string> GetProblems() const;
    std::vector<PluginID> GetPlugInIDs() const { return mPlugIns; }
    // The string tables of everything registered, in registration order (the host's first).
    const std::vector<StringTable>& GetStringTables() const { return mStringTables; }

    const ImplementationRegistry& GetImplementations() const { return mImplementations; }
    const ClassTable& GetClasses() const { return mClasses; }
    // The resource registry of type Registry that a layer above added, or null.
    template <class Registry>
    const Registry* FindResourceRegistry() const
    {
        for (const std::unique_ptr<ResourceRegistry>& registry : mResourceRegistries) {
            if (const auto* found = dynamic_cast<const Registry*>(registry.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // A new non-persistent boss (the caller holds its one reference), or null for a class
    // that is not in the class table.
    Boss* CreateBoss(ClassID classID);

    std::size_t GetLiveBossCount() const { return mLiveBossCount; }
    // One line per live boss: class, UID and reference count, sorted.
    std::vector<std::string> DescribeLiveBosses() const;

    CommandProcessor& GetCommandProcessor() { return *mCommands; }
    // What the databases record their changes through; the command processor drives it.
    ChangeRecorder& GetChangeRecorder() { return mChanges; }
    // What fresh implementations write, for readers that leave such parts unmade.
    FreshPartBytes& GetFreshPartBytes() { return mFreshPartBytes; }
    DeferredQueue& GetDeferredQueue() { return mDeferred; }

    // Calls into the host from outside (the test face, the runner) are bracketed by these;
    // when the outermost one returns, the deferred queue is flushed.
    void EnterHostCall() { ++mHostCallDepth; }
    // `unwinding`: an exception is leaving the call (an allocation that failed); the deferred
    // tasks then wait for the next call's end (or Idle) rather than run while it unwinds.
    void LeaveHostCall(bool unwinding = false);
    int32 GetHostCallDepth() const { return mHostCallDepth; }
    // Delivers everything deferred now.
    void Idle();

    // Problems met while the host runs (a stored block that its implementation reads short or
    // long, ...): each goes to the sink when one is set (host::Host keeps them with its
    // problems), else to standard error. Never silent.
    void ReportProblem(std::string problem);
    void SetProblemSink(std::function<void(std::string)> sink) { mProblemSink = std::move(sink); }
    const std::function<void(std::string)>& GetProblemSink() const { return mProblemSink; }

    // A number never handed out before by this object model (keys of deferred work).
    uint64 NextSerial() { return ++mSerial; }

    // Called by Boss only.
    void BossCreated(Boss& boss);
    void BossDestroyed(Boss& boss);

private:
    ImplementationRegistry mImplementations;
    ClassTable mClasses;
    std::vector<std::unique_ptr<ResourceRegistry>> mResourceRegistries;
    std::vector<PluginID> mPlugIns;
    std::vector<StringTable> mStringTables;
    std::vector<std::string> mLoadProblems;
    std::vector<std::unique_ptr<PlugInModule>> mModules;
    // Every live boss, newest first, linked through the bosses themselves: a document makes
    // and drops bosses by the thousand, and a set of them would cost a node and a hash each.
    Boss* mFirstLiveBoss = nullptr;
    std::size_t mLiveBossCount = 0;
    ChangeRecorder mChanges;  // before the command processor, which drives it
    FreshPartBytes mFreshPartBytes;
    std::unique_ptr<CommandProcessor> mCommands;
    DeferredQueue mDeferred;
    int32 mHostCallDepth = 0;
    uint64 mSerial = 0;
    std::function<void(std::string)> mProblemSink;
};

}  // namespace host

using IObjectModel = host::ObjectModel;

// The running host's object model, or null when no host runs.
IObjectModel* GetObjectModelInstance();
