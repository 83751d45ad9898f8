#pragma once

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/XMLReference.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/XMLActions.h"
#include "host/testkit/XMLReadBack.h"
#include "tests/host/document/xml/XMLTestPlugIn.h"

#include <gtest/gtest.h>

#include <string>

// A running host with the XML test plug-in, a new document to build on, and helpers that tag
// items as a fixture does (a failure fails the test).
class XMLTest : public ::testing::Test {
protected:
    XMLTest()
        : mHost(host::TestHostOptions().LinkPlugIn(GetXMLTestPlugIn())),
          mStarted(mHost.Start()),
          mLayout(mHost)
    {}

    IDataBase* db() const { return mLayout.GetDataBase(); }
    XMLReference Root() const { return host::XMLActions::RootOf(mLayout.GetDocument()); }

    // A new element over the item, appended to `parent` (the root by default).
    XMLReference Tag(const UIDRef& item, const std::string& tag,
                     const XMLReference& parent = XMLReference())
    {
        XMLReference created;
        EXPECT_EQ(host::XMLActions::Tag(mHost, item, tag, parent, -1, created), kSuccess) << tag;
        return created;
    }
    // A new element without content, appended to `parent`.
    XMLReference AddElement(const XMLReference& parent, const std::string& tag)
    {
        XMLReference created;
        EXPECT_EQ(host::XMLActions::AddElement(mHost, parent, tag, created), kSuccess) << tag;
        return created;
    }
    static InterfacePtr<IIDXMLElement> Element(const XMLReference& reference)
    {
        return InterfacePtr<IIDXMLElement>(reference.Instantiate());
    }
    std::string Structure() const { return host::DescribeStructure(mLayout.GetDocument()); }
    // An item as "#<uid>", as the read-backs name it.
    static std::string Name(const UIDRef& item)
    {
        return "#" + std::to_string(item.GetUID().Get());
    }

    host::TestHost mHost;
    bool mStarted;
    host::LayoutBuilder mLayout;
};
