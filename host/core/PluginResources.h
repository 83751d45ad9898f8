#pragma once

#include "host/core/ClassDefinition.h"
#include "host/core/TableRef.h"

// The resource tables one library hands to the host when it registers: boss classes and
// add-ins. Later areas (actions, menus, views, string tables, ...) add their tables here. Every
// table is empty unless set, and a resources file states only the tables it has:
//     constexpr PluginResources kResources = PluginResources().Classes(kClasses).AddIns(kAddIns);
class PluginResources {
public:
    constexpr PluginResources() = default;

    constexpr PluginResources Classes(TableRef<ClassDefinition> classes) const
    {
        PluginResources copy = *this;
        copy.mClasses = classes;
        return copy;
    }
    constexpr PluginResources AddIns(TableRef<AddInDefinition> addIns) const
    {
        PluginResources copy = *this;
        copy.mAddIns = addIns;
        return copy;
    }

    constexpr TableRef<ClassDefinition> GetClasses() const { return mClasses; }
    constexpr TableRef<AddInDefinition> GetAddIns() const { return mAddIns; }

private:
    TableRef<ClassDefinition> mClasses;
    TableRef<AddInDefinition> mAddIns;
};
