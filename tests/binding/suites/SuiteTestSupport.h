/*
 * Shared fixture and data for the suite tests: an XML edition with two lamp records, loaded as the
 * session's data. Helpers bind page items or text ranges to fields, replace the layout selection
 * and run a suite operation inside a host call. SetUp extends ImageFileTest's layout with a second
 * graphic frame and a note frame, writes the data file and points the data container at it. It
 * then writes one PNG per photo and installs a counted image manager over the images folder. The
 * binding helpers look fields up by path through FieldAt, so the data must already be loaded.
 */
#pragma once

#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "host/core/database/UIDList.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/SelectionActions.h"
#include "tests/binding/ImageFileTestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace SuiteTestData {

// Two lamps with a price, a note (empty for the second) and a photo.
inline const char* const kLamps = R"xml(<edition>
  <sale-items name="Lamps">
    <sale-item item-id="L-1" item-name="Desk lamp" format-ref="lamp">
      <property name="price" value="89.00"/>
      <property name="note" value="New"/>
      <property name="photo" value="l-1.jpg"/>
    </sale-item>
    <sale-item item-id="L-2" item-name="Wall lamp" format-ref="lamp">
      <property name="price" value="149.00"/>
      <property name="note" value=""/>
      <property name="photo" value="l-2.jpg"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="lamp" name="Lamp">
      <field id="price" seq="1" name="Price"/>
      <field id="note" seq="2" name="Note"/>
      <field id="photo" seq="3" name="Photo" image="true"/>
    </form>
  </format-def>
</edition>
)xml";

}  // namespace SuiteTestData

// The bound story (mTextFrame) and graphic frame (mFrame) with the two lamps as the session's
// data, one image file per photo ("l-1-1.png", "l-2-1.png"), a second graphic frame
// (mFrame2, at (100, 500)) and a text frame for a note (mNoteFrame, typed "x").
class SuiteTest : public ImageFileTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, since mLayout, mHost and the bound story come from it.
        ImageFileTest::SetUp();
        mFrame2 = mLayout->AddGraphicFrame(PMRect(100, 500, 300, 700));
        mNoteFrame = mLayout->AddTextFrame(PMRect(400, 400, 600, 450));
        // Typing "x" gives the note story one character, the range later bound with
        // BindText(mNoteFrame, 0, 1, ...).
        ASSERT_EQ(host::TextActions::Type(mHost, host::TextActions::StoryOf(mNoteFrame), 0, "x"),
                  kSuccess);
        mLayout->Finish();
        const std::string path = mHost.PathOf("lamps.xml");
        // The temporary ofstream is flushed and closed at the end of this statement, so the file
        // is complete before SetDataFile reads it.
        std::ofstream(path, std::ios::binary) << SuiteTestData::kLamps;
        InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        mHost.Call([&] { data->SetDataFile(PMString(path)); });
        // Confirms the data loaded, down to the second lamp's price, before any image setup.
        ASSERT_NE(FieldAt("//Lamps/L-2/price"), nullptr);
        const std::string folder = mHost.PathOf("images");
        std::filesystem::create_directories(folder);
        for (const char* name : {"l-1-1.png", "l-2-1.png"}) {
            ASSERT_TRUE(
                host::WriteTestImage(folder + "/" + name, host::TestImageFormat::kPNG, 100, 100));
        }
        // Installed only after both PNGs exist in the folder.
        data->GetDataManager()->setImageRecordMgr(std::make_unique<CountedImageFiles>(folder, 1));
    }

    void TearDown() override
    {
        // Clears any scripted integrator target before the base teardown runs.
        mHost.Call([] { host::SelectionActions::ScriptIntegratorTarget({}); });
        ImageFileTest::TearDown();
    }

    // The fields of a record, in data order.
    std::vector<TF::FieldBase*> FieldsOf(const std::string& record)
    {
        // Order follows the form's seq numbers: price, note, photo.
        return {FieldAt(record + "/price"), FieldAt(record + "/note"), FieldAt(record + "/photo")};
    }

    // Binds a page item to the field at `path` (a frame element).
    XMLReference BindItem(const UIDRef& item, const std::string& path)
    {
        TF::Field* field = FieldAt(path);
        XMLReference made;
        // The element comes back through made; a non-success is recorded as a test failure, but
        // the helper still returns made.
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateItemElement(item, WideString(), FormatOf(field), field,
                                                    &made);
                  }),
                  kSuccess);
        return made;
    }

    // Binds the text [start, end) of a text frame's story to the field at `path`.
    XMLReference BindText(const UIDRef& frame, int32 start, int32 end, const std::string& path)
    {
        TF::Field* field = FieldAt(path);
        XMLReference made;
        EXPECT_EQ(
            WithCmds([&](IVLDataFieldCommands& cmds) {
                // TextRange takes a start and a length, so the range is passed as end - start;
                // BindText(frame, 7, 11, ...) covers four characters.
                return cmds.CreateTextElement(
                    InDesign::TextRange(host::TextActions::StoryOf(frame), start, end - start),
                    WideString(), FormatOf(field), field, &made);
            }),
            kSuccess);
        return made;
    }

    void Select(std::initializer_list<UIDRef> items)
    {
        // Only UIDs are inserted, so every item must belong to db(); Selection::kReplace drops
        // whatever was selected before.
        UIDList list(db());
        for (const UIDRef& item : items) {
            list.Insert(item.GetUID());
        }
        host::SelectionActions::Select(mHost, list, Selection::kReplace);
    }

    template <class Suite, class Operation>
    decltype(auto) With(Operation&& operation)
    {
        return mHost.Call([&] {
            InterfacePtr<Suite> suite(host::GetActiveSelectionManager(), UseDefaultIID());
            EXPECT_NE(suite, nullptr);
            return operation(*suite);
        });
    }
    template <class Operation>
    decltype(auto) WithSuite(Operation&& operation)
    {
        return With<IvlSuite>(operation);
    }

    std::string LinkedFileName(const UIDRef& frame)
    {
        // Runs inside a host call; tests compare the result with "" for a frame without a link.
        return mHost.Call([&] { return GetFrameLinkedFile(frame).GetFileNameUTF8(); });
    }
    bool Exists(const UIDRef& item)
    {
        // A deleted page item reads as false here, which the blank-item deletion tests rely on.
        return mHost.Call([&] { return db()->IsValidUID(item.GetUID()); });
    }

    UIDRef mFrame2;
    UIDRef mNoteFrame;
};
