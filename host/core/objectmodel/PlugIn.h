#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/PluginResources.h"

// What a library hands the host when it registers: each factory record and its resources.
class IPlugInRegistrar {
public:
    virtual ~IPlugInRegistrar() = default;

    virtual void AddImplementation(const FactoryRecord& record) = 0;
    virtual void AddResources(PluginID plugIn, const PluginResources& resources) = 0;
};

// A plug-in as the host sees it: one static object per plug-in library, returned by the
// library's exported GetPlugIn. Asked to register, it hands the host every record of the
// library's factory list (newest first) and then its resources. It is compiled into the
// plug-in (everything here is inline) and borrows the list and tables, which live as long as
// the library. Its destructor calls the library's keep function, whose only purpose is to
// refer to every factory record so that a static link keeps them all; calling it has no
// effect.
class PlugIn {
public:
    using KeepFunction = void (*)();

    PlugIn(PluginID id, const FactoryList& records, PluginResources resources, KeepFunction keep)
        : mID(id), mRecords(records), mResources(resources), mKeep(keep)
    {}
    ~PlugIn()
    {
        if (mKeep) {
            mKeep();
        }
    }
    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;

    PluginID GetPluginID() const { return mID; }
    const FactoryList& GetRecords() const { return mRecords; }
    const PluginResources& GetResources() const { return mResources; }

    void Register(IPlugInRegistrar& host) const
    {
        for (const FactoryRecord* record = mRecords.First(); record; record = record->mNext) {
            host.AddImplementation(*record);
        }
        host.AddResources(mID, mResources);
    }

private:
    PluginID mID;
    const FactoryList& mRecords;
    PluginResources mResources;
    KeepFunction mKeep;
};

// Marks a definition as exported from a loadable module built with hidden visibility.
#define VL_EXPORT __attribute__((visibility("default")))

// The entry point every plug-in library defines and a loadable module exports (C linkage, so
// the host finds it by this name).
extern "C" VL_EXPORT PlugIn* GetPlugIn();

// The exported name, for dlsym.
constexpr const char* kGetPlugInSymbol = "GetPlugIn";
using GetPlugInFunction = PlugIn* (*)();
