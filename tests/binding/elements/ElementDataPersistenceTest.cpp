/*
 * Checks that every value the plug-in keeps on a frame, a marked element and a loose element
 * survives save, close and reopen. This covers the field map, format map, template format
 * definition and overset option items. Describe turns all of it into one text per object. The
 * texts taken before saving are then compared with those read back by UID from the reopened
 * database. Finally, setting equal values on the reopened document must leave its dirty count and
 * modified state unchanged.
 */
#include "binding/interfaces/IvlFieldMapData.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "binding/interfaces/IvlOversetOptionItemList.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <sstream>

namespace {

// Everything the plug-in keeps on one element or page item, as one text.
std::string Describe(const UIDRef& object)
{
    // The field, format and definition interfaces are read from every object passed in, while
    // overset items are written only where the object has that list.
    std::ostringstream text;
    InterfacePtr<IvlFieldMapData> field(object, UseDefaultIID());
    text << "field " << field->GetRecordKey() << '|' << field->GetRecordLabel() << '|'
         << field->GetDataValue() << '|' << field->GetDataLabel() << '|' << field->GetDataPath()
         << '|' << field->GetRecordDate() << '|' << field->GetSortIndex() << '|'
         << field->GetIntValue() << '|' << field->GetFormatRef() << "\n";
    InterfacePtr<IvlFormatMapData> format(object, UseDefaultIID());
    text << "format " << format->GetString1() << '|' << format->GetString2() << '|'
         << format->GetString3() << '|' << format->GetIntValue() << "\n";
    InterfacePtr<IvlTmplFmtDefData> definition(object, UseDefaultIID());
    text << "definition " << definition->GetDeleteBlankItemFlag() << ' '
         << definition->GetAutoAppendLF() << ' ' << definition->GetDeleteBlankLineFlag() << ' '
         << definition->GetImgPlaceIndex() << ' ' << definition->GetImgScaleType() << ' '
         << definition->GetFrameResizeOption() << "\n";
    InterfacePtr<IvlOversetOptionItemList> overset(object, UseDefaultIID());
    if (overset) {
        // Each item becomes one line: kind, limit, step, rollback and the name as UTF-8.
        for (int32 i = 0; i < overset->GetItemCount(); ++i) {
            const VLOversetOptionItem item = overset->GetItem(i);
            text << "overset " << item.kind << ' ' << item.limit << ' ' << item.step << ' '
                 << item.rollback << ' ' << PMString(item.name).GetUTF8String() << "\n";
        }
    }
    return text.str();
}

}  // namespace

using ElementDataPersistenceTest = ElementDataTest;

TEST_F(ElementDataPersistenceTest, SaveCloseAndReopenKeepEveryValue)
{
    // The element's own values differ from its frame's, so that both are seen to come back.
    Change([&] {
        DataOn<IvlFieldMapData>(mElement)->SetFieldMap(
            Wide("L-100"), Wide("Reading lamp"), Wide("89.00"), Wide("EUR 89"),
            Wide("//Lamps/L-100/price[1]"), Wide("2025-02-01"), Wide("1,10"), 0, Wide("lamp"));
        DataOn<IvlFieldMapData>(mFrame)->SetFieldMap(
            Wide("L-200"), Wide("Floor lamp"), Wide("149.00"), WideString(),
            Wide("//Lamps/L-200/price[1]"), Wide("2025-01-10"), Wide("2,5"), 7, Wide("lamp"));
        // The loose element gets a non-ASCII label, so the round trip of wide text is checked too.
        DataOn<IvlFormatMapData>(mLoose)->Set(Wide("price"), Wide("Price \u00e0"),
                                              Wide("lamp/price"), 0);
        DataOn<IvlFormatMapData>(mFrame)->Set(Wide("photo"), Wide("Photo"), Wide("lamp/photo"), 2);
        InterfacePtr<IvlTmplFmtDefData> definition = DataOn<IvlTmplFmtDefData>(mFrame);
        definition->SetDeleteBlankItemFlag(kFalse);
        definition->SetAutoAppendLF(kTrue);
        definition->SetDeleteBlankLineFlag(kTrue);
        // The frame's definition is set away from the values an unset element gives, such as the
        // delete-blank flag true and auto line feed false seen in the element test.
        definition->SetImgPlaceIndex(PMRect::kBottomLeft);
        definition->SetImgScaleType(3);
        definition->SetFrameResizeOption(12);
        // The loose element gets a scale type of 2, different from the frame's 3.
        DataOn<IvlTmplFmtDefData>(mLoose)->SetImgScaleType(2);
    });
    // The three items cover a fractional step, a negative limit and an empty name; each is added
    // by its own command, which must succeed.
    for (const VLOversetOptionItem& item :
         {VLOversetOptionItem(0, 6.5, 0.25, kFalse, WideString(PMString("size"))),
          VLOversetOptionItem(2, 80, 5, kTrue, WideString(PMString("scale \u00e9"))),
          VLOversetOptionItem(4, -20, 10, kFalse, WideString())}) {
        ASSERT_EQ(
            WithCmds([&](IvlTmplFmtDefCmds& c) { return c.AddOversetOptionItem(mFrame, item); }),
            kSuccess);
    }
    // UIDs are kept because the reopened database is searched by the same UIDs.
    const UIDRef objects[] = {mFrame, mElement.GetUIDRef(), mLoose.GetUIDRef()};
    std::vector<std::string> before;
    for (const UIDRef& object : objects) {
        before.push_back(Describe(object));
    }
    // The second item's rollback kTrue prints as 1, and its name comes out in UTF-8.
    EXPECT_NE(before[0].find("overset 2 80 5 1 scale \u00e9"), std::string::npos);

    const std::string path = mHost.PathOf("bound.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(mLayout->GetDocument(), path));
    ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
    // The layout helper is dropped because its document is closed.
    mLayout.reset();
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_NE(reopened, nullptr);
    IDataBase* reopenedDB = ::GetDataBase(reopened);
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Describe(UIDRef(reopenedDB, objects[i].GetUID())), before[i]);
    }
    // Reopening must leave no problems reported by the host.
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());

    // Setting a value equal to the stored one leaves the reopened document clean.
    const int32 dirty = host::TestHost::GetDirtyCount(reopenedDB);
    Change([&] {
        const UIDRef frame(reopenedDB, mFrame.GetUID());
        // Both values equal what was stored before saving: scale type 3 and the "photo" format map
        // with 2.
        InterfacePtr<IvlTmplFmtDefData>(frame, UseDefaultIID())->SetImgScaleType(3);
        InterfacePtr<IvlFormatMapData>(frame, UseDefaultIID())
            ->Set(Wide("photo"), Wide("Photo"), Wide("lamp/photo"), 2);
    });
    // An unchanged dirty count and an unmodified database show that equal values are not written
    // again.
    EXPECT_EQ(host::TestHost::GetDirtyCount(reopenedDB), dirty);
    EXPECT_FALSE(reopenedDB->IsModified());
}
