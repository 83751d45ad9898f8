#pragma once

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "tests/host/document/layout/LayoutTestPlugIn.h"
#include "tests/host/document/xml/XMLTestPlugIn.h"
#include "tests/host/selection/SelectionTestPlugIn.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// A running host with the layout, XML and selection test plug-ins (page-item data, element
// data, test suites) and a new document to build on.
class SelectionTest : public ::testing::Test {
protected:
    SelectionTest()
        : mHost(host::TestHostOptions()
                    .LinkPlugIn(GetLayoutTestPlugIn())
                    .LinkPlugIn(GetXMLTestPlugIn())
                    .LinkPlugIn(GetSelectionTestPlugIn())),
          mStarted(mHost.Start()),
          mLayout(mHost)
    {}

    IDataBase* db() const { return mLayout.GetDataBase(); }
    // A list of items of one database.
    static UIDList List(std::initializer_list<UIDRef> items)
    {
        UIDList list(items.size() == 0 ? nullptr : items.begin()->GetDataBase());
        for (const UIDRef& item : items) {
            list.Insert(item.GetUID());
        }
        return list;
    }
    // The front document's selection as the test face describes it.
    static std::string Selected() { return host::Describe(host::SelectionActions::GetSelection()); }
    static std::string Items(std::initializer_list<UIDRef> items)
    {
        std::string text = "items";
        for (const UIDRef& item : items) {
            text += " #" + std::to_string(item.GetUID().Get());
        }
        return text;
    }
    static ISelectionManager* Manager() { return host::GetActiveSelectionManager(); }

    host::TestHost mHost;
    bool mStarted;
    host::LayoutBuilder mLayout;
};
