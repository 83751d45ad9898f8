/*
 * A gtest fixture that starts a host with the product plug-in, builds a document with one graphic
 * frame and one text frame, and loads the spring catalogue as the session's data. SetUp asserts
 * that the data loaded and that "//Lamps/L-100/price" resolves, so every test can rely on that
 * field. Helpers find a field and its format by path, and run the data-field commands or the
 * facade as one call into the host. Other helpers convert between UTF-8 and the host's string
 * types and read an element's tag. TearDown drops the layout builder before stopping the host.
 */
#pragma once

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IvlFacade.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FormatBase.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/document/IDocument.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/XMLReference.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/XMLActions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// A host running the plug-in with the spring catalogue as the session's data, and a new
// document with one graphic frame (mFrame, 200 x 300 at (100, 100)) and one text frame
// (mTextFrame). Helpers call the data-field commands and the facade as one call into the host
// and read texts as UTF-8.
class DataFieldTest : public ::testing::Test {
protected:
    // Only the product plug-in is linked; derived fixtures add what they need.
    DataFieldTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        // PMRect takes left, top, right, bottom, so this frame is 200 x 300 at (100, 100), the
        // bounds the difference-mark test expects for the photo.
        mFrame = mLayout->AddGraphicFrame(PMRect(100, 100, 300, 400));
        // The text frame is 200 wide (400 to 600), the width the shop story wraps in.
        mTextFrame = mLayout->AddTextFrame(PMRect(400, 100, 600, 300));
        mLayout->Finish();
        InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        ASSERT_NE(data, nullptr);
        // The data file is set inside the host, then read back outside it through IsLoaded.
        mHost.Call([&] { data->SetDataFile(PMString(FixturePath("spring-catalogue.xml"))); });
        ASSERT_TRUE(data->IsLoaded());
        ASSERT_NE(FieldAt("//Lamps/L-100/price"), nullptr);
    }

    void TearDown() override
    {
        mLayout.reset();
        mHost.Stop();
    }

    static std::string FixturePath(const std::string& name)
    {
        // VL_SOURCE_DIR, when set, is the root. Otherwise the root is two levels above this
        // header's folder, giving ROOT/tests/fixtures/dataengine/NAME. absolute resolves a
        // relative __FILE__ against the working directory.
        const char* sourceDir = std::getenv("VL_SOURCE_DIR");
        const std::filesystem::path root =
            sourceDir != nullptr ? std::filesystem::path(sourceDir)
                                 : std::filesystem::path(__FILE__).parent_path() / "../..";
        return std::filesystem::absolute(root / "tests/fixtures/dataengine" / name)
            .lexically_normal()
            .string();
    }

    // The database of the builder's document; UndoCount reads how many undo steps it holds.
    IDataBase* db() const { return mLayout->GetDataBase(); }
    int32 UndoCount() const { return db()->GetUndoHistory().GetUndoCount(); }

    // The session's field at a path and its format entry.
    TF::Field* FieldAt(const std::string& path)
    {
        // Null when the path finds nothing or finds a data object that is not a TF::Field.
        return dynamic_cast<TF::Field*>(FindFieldByPathText(Wide(path)));
    }
    TF::FormatBase* FormatOf(const TF::Field* field) { return GetFormatOfField(field); }

    template <class Operation>
    decltype(auto) WithCmds(Operation&& operation)
    {
        // Queries the commands on the utils boss inside the host call; decltype(auto) passes on
        // whatever the operation returns, such as an ErrorCode, an XMLReference or a WideString.
        return mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            EXPECT_NE(cmds, nullptr);
            return operation(*cmds);
        });
    }
    template <class Operation>
    decltype(auto) WithFacade(Operation&& operation)
    {
        // Same as WithCmds, but with the facade interface.
        return mHost.Call([&] {
            InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
            EXPECT_NE(facade, nullptr);
            return operation(*facade);
        });
    }

    static WideString Wide(const std::string& utf8) { return WideString(PMString(utf8)); }
    static std::string Utf8(const WideString& text) { return PMString(text).GetUTF8String(); }

    static std::string TagOf(const XMLReference& element)
    {
        InterfacePtr<IIDXMLElement> instance(element.Instantiate());
        return instance ? Utf8(instance->GetTagString()) : "<none>";
    }

    host::TestHost mHost;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    UIDRef mFrame;
    UIDRef mTextFrame;
};
