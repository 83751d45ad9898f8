#pragma once

#include "host/core/base/TableRef.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/strings/StringTable.h"

// The tables of the user interface's resources are defined with the user interface; only the
// files that fill or read them need their definitions.
struct ActionDefinition;
struct MenuDefinition;
struct PanelDefinition;
struct ViewDefinition;

// The resource tables one library hands to the host when it registers: boss classes, add-ins,
// string tables (one per locale), view resources, actions, menu items and palette panels. Later
// areas add their tables here. Every table is empty unless set, and a resources file states
// only the tables it has:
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
    constexpr PluginResources StringTables(TableRef<StringTable> tables) const
    {
        PluginResources copy = *this;
        copy.mStringTables = tables;
        return copy;
    }

    constexpr PluginResources Views(TableRef<ViewDefinition> views) const
    {
        PluginResources copy = *this;
        copy.mViews = views;
        return copy;
    }

    constexpr PluginResources Actions(TableRef<ActionDefinition> actions) const
    {
        PluginResources copy = *this;
        copy.mActions = actions;
        return copy;
    }

    constexpr PluginResources Menus(TableRef<MenuDefinition> items) const
    {
        PluginResources copy = *this;
        copy.mMenus = items;
        return copy;
    }

    constexpr PluginResources Panels(TableRef<PanelDefinition> panels) const
    {
        PluginResources copy = *this;
        copy.mPanels = panels;
        return copy;
    }

    constexpr TableRef<ClassDefinition> GetClasses() const { return mClasses; }
    constexpr TableRef<AddInDefinition> GetAddIns() const { return mAddIns; }
    constexpr TableRef<StringTable> GetStringTables() const { return mStringTables; }
    constexpr TableRef<ViewDefinition> GetViews() const { return mViews; }
    constexpr TableRef<ActionDefinition> GetActions() const { return mActions; }
    constexpr TableRef<MenuDefinition> GetMenus() const { return mMenus; }
    constexpr TableRef<PanelDefinition> GetPanels() const { return mPanels; }

private:
    TableRef<ClassDefinition> mClasses;
    TableRef<AddInDefinition> mAddIns;
    TableRef<StringTable> mStringTables;
    TableRef<ViewDefinition> mViews;
    TableRef<ActionDefinition> mActions;
    TableRef<MenuDefinition> mMenus;
    TableRef<PanelDefinition> mPanels;
};
