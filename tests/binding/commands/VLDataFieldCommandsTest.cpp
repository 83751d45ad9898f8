/*
 * Tests the data-field commands on the utils boss, using DataFieldTest's document and the spring
 * catalogue. The tests cover naming an element's tag, making a frame's element, and writing and
 * clearing the format and field maps. They also cover HoldsField's check of whether a write would
 * change anything, fitting placed content in three modes, and writing an element's format as one
 * named undo step. Every command runs through WithCmds inside the host. Results are read back
 * through VL::DataFieldElement, the frame's own IvlFormatMapData and IvlFieldMapData, broadcast
 * recorders on the document's subject, and the undo history. Anonymous-namespace helpers build a
 * free-standing format entry, read pasteboard bounds, and map a mode number to a fit command.
 */
#include "binding/interfaces/IvlFieldMapData.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "dataengine/tf/Format.h"
#include "host/core/notification/ISubject.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ITransform.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/TestImages.h"
#include "host/testkit/TextActions.h"
#include "tests/binding/DataFieldTestSupport.h"

#include <vector>

namespace {

// A format entry standing alone, with the given id.
std::unique_ptr<TF::Format> FormatWithId(const std::string& id)
{
    // The entry belongs to no format set of the session, so no session field uses it;
    // FormatWithId("other") gets the name "other name".
    auto format = std::make_unique<TF::Format>();
    format->onSetAttribute("id", id);
    format->onSetAttribute("name", id + " name");
    return format;
}

PMRect PasteboardBoundsOf(const UIDRef& item)
{
    InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
    InterfacePtr<ITransform> transform(item, UseDefaultIID());
    // Bounds of the item's inner geometry in pasteboard coordinates; an empty PMRect when either
    // interface is missing, e.g. for gNull.
    return geometry && transform ? geometry->GetBoundsFor(transform->InnerToPasteboardMatrix())
                                 : PMRect();
}

// Mode 0, 1 or 2 of the fitting: proportionally, filling proportionally, to the frame.
ErrorCode FitByMode(IVLDataFieldCommands& cmds, const UIDRef& frame, int32 mode)
{
    // Any mode other than 0 and 1 fits the content to the frame.
    switch (mode) {
    case 0:
        return cmds.FitContentProportionally(frame);
    case 1:
        return cmds.FillFrameProportionally(frame);
    default:
        return cmds.FitContentToFrame(frame);
    }
}

}  // namespace

class VLDataFieldCommandsTest : public DataFieldTest {
protected:
    // The three format-map strings and the data path of an element, joined by "|".
    static std::string MapsOf(const XMLReference& element)
    {
        // Empty maps give "|||"; a format map without a field map gives
        // "price|Price|//lamp/price|".
        const VL::DataFieldElement field(element);
        return Utf8(field.GetCode()) + "|" + Utf8(field.GetName()) + "|" + Utf8(field.GetPath()) +
               "|" + Utf8(field.GetDataPath());
    }

    // Places an image of `width` x `height` pixels (at 72 dpi: points) into mFrame.
    void PlaceImage(int32 width, int32 height)
    {
        // The image is written to the host's folder and placed through the host's own place
        // action.
        const std::string path = mHost.PathOf("photo.png");
        ASSERT_TRUE(host::WriteTestImage(path, host::TestImageFormat::kPNG, width, height));
        ASSERT_EQ(host::GraphicsActions::PlaceFile(mHost, mFrame, path), kSuccess);
    }

    UIDRef Content() const
    {
        InterfacePtr<IHierarchy> frame(mFrame, UseDefaultIID());
        // The frame's first child is taken as its content; gNull when the frame has none.
        return frame && frame->GetChildCount() > 0
                   ? UIDRef(mFrame.GetDataBase(), frame->GetChildUID(0))
                   : UIDRef::gNull;
    }
};

TEST_F(VLDataFieldCommandsTest, MakeFieldTagKeepsAGivenTagOrLowerCasesTheFormatId)
{
    // A mixed-case id shows the lower-casing: with no tag given, "PriceTAG" becomes
    // "vl-field-pricetag". A given tag is kept as it stands, with or without a format, and no tag
    // with no format gives "".
    const std::unique_ptr<TF::Format> upper = FormatWithId("PriceTAG");
    struct Case {
        const char* tag;
        const TF::FormatBase* format;
        const char* expected;
    } const cases[] = {
        {"", upper.get(), "vl-field-pricetag"},
        {"My-Tag", upper.get(), "My-Tag"},
        {"Kept", nullptr, "Kept"},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(Utf8(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.MakeFieldTag(Wide(c.tag), c.format);
                  })),
                  c.expected);
    }
}

TEST_F(VLDataFieldCommandsTest, CreateItemElementMakesTheRootsFourthChildWithTheFieldsData)
{
    const XMLReference root = host::XMLActions::RootOf(mLayout->GetDocument());
    // Three earlier children make the new element's index 3, showing it is appended as the root's
    // last child.
    for (const char* tag : {"a", "b", "c"}) {
        XMLReference loose;
        ASSERT_EQ(host::XMLActions::AddElement(mHost, root, tag, loose), kSuccess);
    }
    TF::Field* price = FieldAt("//Lamps/L-100/price");
    ASSERT_NE(price, nullptr);
    TF::FormatBase* format = FormatOf(price);
    ASSERT_NE(format, nullptr);

    XMLReference made;
    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                  return cmds.CreateItemElement(mFrame, WideString(), format, price, &made);
              }),
              kSuccess);
    InterfacePtr<IIDXMLElement> rootElement(root.Instantiate());
    ASSERT_EQ(rootElement->GetChildCount(), 4);
    EXPECT_EQ(rootElement->GetNthChild(3), made);
    // The tag is "vl-field-" followed by the format id, here "price".
    EXPECT_EQ(TagOf(made), "vl-field-" + format->getId());
    EXPECT_EQ(TagOf(made), "vl-field-price");

    // The element answers the field's code, data path and record key; so does the frame's
    // element as the facade finds it, and the frame's own data.
    const XMLReference ofFrame =
        WithFacade([&](IvlFacade& facade) { return facade.GetItemElement(mFrame); });
    EXPECT_EQ(ofFrame, made);
    // Each value comes from the L-100 record of the spring catalogue; both references must answer
    // alike, down to the field and format objects themselves.
    for (const XMLReference& element : {made, ofFrame}) {
        const VL::DataFieldElement field(element);
        EXPECT_EQ(Utf8(field.GetCode()), "price");
        EXPECT_EQ(Utf8(field.GetDataPath()), "//Lamps/L-100/price[1]");
        EXPECT_EQ(Utf8(field.GetRecordKey()), "L-100");
        EXPECT_EQ(Utf8(field.GetRecordDate()), "2025-02-01");
        EXPECT_EQ(Utf8(field.GetDataLabel()), "EUR 89");
        EXPECT_EQ(Utf8(field.GetDataPathRoot()), "Lamps");
        EXPECT_EQ(field.FindField(), price);
        EXPECT_EQ(field.FindFormat(), format);
    }
    // CreateItemElement also writes the maps the frame itself carries.
    InterfacePtr<IvlFormatMapData> frameFormat(mFrame, UseDefaultIID());
    InterfacePtr<IvlFieldMapData> frameField(mFrame, UseDefaultIID());
    EXPECT_EQ(Utf8(frameFormat->GetString1()), "price");
    EXPECT_EQ(Utf8(frameField->GetDataPath()), "//Lamps/L-100/price[1]");
    EXPECT_EQ(Utf8(frameField->GetRecordKey()), "L-100");
}

TEST_F(VLDataFieldCommandsTest, ApplyFieldWritesTheFormatMapThenTheFieldMap)
{
    TF::Field* price = FieldAt("//Lamps/L-100/price");
    TF::FormatBase* format = FormatOf(price);
    ASSERT_NE(format, nullptr);
    XMLReference element;
    // A plain tagged element on the frame, with no field data yet, so the maps start as "|||".
    ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "bound", XMLReference(), -1, element), kSuccess);
    InterfacePtr<ISubject> subject(mLayout->GetDocument(), UseDefaultIID());
    // One recorder per protocol on the document's subject; their callbacks append to order, which
    // gives the sequence in which the maps were written.
    host::BroadcastRecorder formatHeard(subject.get(), IID_IVLFORMATMAPDATA);
    host::BroadcastRecorder fieldHeard(subject.get(), IID_IVLFIELDMAPDATA);
    std::vector<std::string> order;
    formatHeard.SetOnBroadcast([&](const host::Broadcast&) { order.push_back("format"); });
    fieldHeard.SetOnBroadcast([&](const host::Broadcast&) { order.push_back("field"); });

    // With neither a format nor a field, the write fails and writes nothing. A format alone writes
    // only the format map, so the data path stays empty. With both, the format map comes before
    // the field map.
    struct Case {
        const char* name;
        const TF::FormatBase* format;
        const TF::Field* field;
        ErrorCode expected;
        std::vector<std::string> written;
        const char* maps;
    } const cases[] = {
        {"neither", nullptr, nullptr, kFailure, {}, "|||"},
        {"format only", format, nullptr, kSuccess, {"format"}, "price|Price|//lamp/price|"},
        {"both",
         format,
         price,
         kSuccess,
         {"format", "field"},
         "price|Price|//lamp/price|//Lamps/L-100/price[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so each case sees only its own broadcasts; the maps themselves carry
        // over from case to case.
        order.clear();
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.ApplyField(element, c.format, c.field);
                  }),
                  c.expected);
        EXPECT_EQ(order, c.written);
        EXPECT_EQ(MapsOf(element), c.maps);
    }

    // Clearing empties the field map only; a nil element gives 1.
    EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.ClearFieldMap(element); }),
              kSuccess);
    // The format map from the last case survives; only the data path is emptied.
    EXPECT_EQ(MapsOf(element), "price|Price|//lamp/price|");
    EXPECT_EQ(
        WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.ClearFieldMap(XMLReference()); }),
        kFailure);
}

// HoldsField answers whether ApplyField would succeed and change nothing: the element and its
// frame hold the format's and the field's values already (an update asks it first, so that an
// unchanged field is not written at all).
TEST_F(VLDataFieldCommandsTest, HoldsFieldAnswersWhetherApplyFieldWouldChangeNothing)
{
    TF::Field* price = FieldAt("//Lamps/L-100/price");
    TF::FormatBase* format = FormatOf(price);
    ASSERT_NE(format, nullptr);
    // A format no field of the session uses, so it differs from what the element holds.
    const std::unique_ptr<TF::Format> other = FormatWithId("other");
    // A field made outside the data has no record, which ApplyField fails on.
    TF::Field alone;
    alone.onSetAttribute("value", "12");
    XMLReference element;
    ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "bound", XMLReference(), -1, element), kSuccess);
    // Any answer other than kFalse counts as held.
    const auto holds = [&](const TF::FormatBase* f, const TF::Field* field) {
        return WithCmds([&](IVLDataFieldCommands& cmds) {
                   return cmds.HoldsField(element, f, field);
               }) != kFalse;
    };
    // Before any write the element holds nothing, so HoldsField says a write would change it.
    EXPECT_FALSE(holds(format, price));
    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                  return cmds.ApplyField(element, format, price);
              }),
              kSuccess);
    // The price's value is kept so each case can set its own value and the next case can restore
    // it.
    const std::string before = price->getValue();
    struct Case {
        const char* name;
        const TF::FormatBase* format;
        const TF::Field* field;
        const char* value;
        bool held;
    } const cases[] = {
        {"both", format, price, nullptr, true},
        {"the format alone", format, nullptr, nullptr, true},
        {"the field alone", nullptr, price, nullptr, true},
        // What ApplyField would fail on, or would change.
        {"neither", nullptr, nullptr, nullptr, false},
        {"a field without record", format, &alone, nullptr, false},
        {"another format", other.get(), price, nullptr, false},
        {"the value changed", format, price, "99", false},
        {"the format alone, the value changed", format, nullptr, "99", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no field given, a changed value is not compared, which is why the last case is
        // still held.
        mHost.Call([&] { price->setValue(c.value != nullptr ? c.value : before); });
        EXPECT_EQ(holds(c.format, c.field), c.held);
    }
    mHost.Call([&] { price->setValue(before); });

    // The element's own field map and the frame's are each compared: either one differing (the
    // element's getters answer the frame's values) is a change.
    InterfacePtr<IIDXMLElement> instance(element.Instantiate());
    InterfacePtr<IvlFieldMapData> own(instance, UseDefaultIID());
    InterfacePtr<IvlFieldMapData> framed(mFrame, UseDefaultIID());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(framed, nullptr);
    // Rewrites a map with only the record key changed; every other value is copied from the map's
    // own getters, inside a sequence so the write is a command step.
    const auto setKey = [&](IvlFieldMapData& map, const char* key) {
        mHost.Call([&] {
            CmdUtils::SequenceContext sequence(PMString("Edit"));
            map.SetFieldMap(Wide(key), map.GetRecordLabel(), map.GetDataValue(), map.GetDataLabel(),
                            map.GetDataPath(), map.GetRecordDate(), map.GetSortIndex(), 0,
                            map.GetFormatRef());
        });
    };
    ASSERT_TRUE(holds(nullptr, price));
    setKey(*own, "L-999");
    EXPECT_EQ(Utf8(own->GetRecordKey()), "L-100");  // read through to the frame
    EXPECT_FALSE(holds(nullptr, price));
    setKey(*own, "L-100");
    ASSERT_TRUE(holds(nullptr, price));
    // A differing key on the frame alone also counts as a change.
    setKey(*framed, "L-999");
    EXPECT_FALSE(holds(nullptr, price));
}

TEST_F(VLDataFieldCommandsTest, SetFieldMapOfAFieldWithoutRecordChangesNothing)
{
    XMLReference element;
    ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "bound", XMLReference(), -1, element), kSuccess);
    // Failing writes must add no undo step and leave the maps empty.
    const int32 undoSteps = UndoCount();
    TF::Field alone;
    alone.onSetAttribute("value", "12");
    ASSERT_EQ(alone.getRecord(), nullptr);
    for (const TF::Field* field :
         {static_cast<const TF::Field*>(&alone), static_cast<const TF::Field*>(nullptr)}) {
        EXPECT_EQ(
            WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.SetFieldMap(element, field); }),
            kFailure);
    }
    EXPECT_EQ(UndoCount(), undoSteps);
    EXPECT_EQ(MapsOf(element), "|||");
}

TEST_F(VLDataFieldCommandsTest, FitContentScalesByTheModesFactorsAndPutsTheContentOnTheFrame)
{
    // A 100 x 100 image goes into the 200 x 300 frame. Mode 0 scales by min(200/100, 300/100) = 2
    // to 200 x 200. Mode 1 scales by the max, 3, to 300 x 300. Mode 2 stretches to 200 x 300. Each
    // result sits at the frame's top-left (100, 100).
    PlaceImage(100, 100);
    ASSERT_TRUE(Content().GetDataBase() != nullptr);
    struct Case {
        int32 mode;
        PMReal width;
        PMReal height;
    } const cases[] = {{0, 200, 200}, {1, 300, 300}, {2, 200, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each fit must be one undo step, and undoing it returns the original bounds, so every
        // case starts from the placed image.
        const int32 before = UndoCount();
        const PMRect original = PasteboardBoundsOf(Content());
        ASSERT_EQ(
            WithCmds([&](IVLDataFieldCommands& cmds) { return FitByMode(cmds, mFrame, c.mode); }),
            kSuccess);
        const PMRect fitted = PasteboardBoundsOf(Content());
        EXPECT_NEAR(fitted.Left(), 100, 1e-6);
        EXPECT_NEAR(fitted.Top(), 100, 1e-6);
        EXPECT_NEAR(fitted.Width(), c.width, 1e-6);
        EXPECT_NEAR(fitted.Height(), c.height, 1e-6);
        EXPECT_EQ(UndoCount(), before + 1);
        ASSERT_TRUE(mHost.Undo(db()));
        const PMRect undone = PasteboardBoundsOf(Content());
        EXPECT_NEAR(undone.Width(), original.Width(), 1e-6);
        EXPECT_NEAR(undone.Left(), original.Left(), 1e-6);
    }
}

TEST_F(VLDataFieldCommandsTest, FitContentWithoutUsableContentAnswersOneAndChangesNothing)
{
    // No content at all, and a first child without content bounds (a text frame's
    // multi-column item).
    for (const UIDRef& frame : {mFrame, mTextFrame}) {
        EXPECT_EQ(
            WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.FitContentToFrame(frame); }),
            kFailure);
    }
    // Content of zero width and of zero height (its extent set as the host's own commands
    // set it, inside a sequence).
    for (const PMRect& bounds : {PMRect(0, 0, 0, 100), PMRect(0, 0, 100, 0)}) {
        // A new frame per bounds, with 100 x 100 content that is then collapsed to zero width or
        // height.
        const UIDRef frame = mLayout->AddGraphicFrame(PMRect(10, 10, 60, 60));
        const UIDRef content = mLayout->AddPlacedContent(frame, PMRect(10, 10, 110, 110));
        ASSERT_TRUE(content.GetDataBase() != nullptr);
        mLayout->Finish();
        mHost.Call([&] {
            CmdUtils::SequenceContext sequence{PMString("Set Inner Bounds")};
            InterfacePtr<IGeometry>(content, UseDefaultIID())->SetInnerBounds(bounds);
        });
        // Taken after the resizing sequence, so only the fits are counted; all three modes must
        // fail without a step or a move.
        const int32 before = UndoCount();
        const PMRect placed = PasteboardBoundsOf(content);
        for (int32 mode = 0; mode < 3; ++mode) {
            EXPECT_EQ(
                WithCmds([&](IVLDataFieldCommands& cmds) { return FitByMode(cmds, frame, mode); }),
                kFailure);
        }
        EXPECT_EQ(UndoCount(), before);
        EXPECT_EQ(PasteboardBoundsOf(content), placed);
    }
}

TEST_F(VLDataFieldCommandsTest, SetElementFormatWritesTheElementAndItsFrameAsOneNamedStep)
{
    XMLReference bound;
    ASSERT_EQ(host::XMLActions::Tag(mHost, mFrame, "bound", XMLReference(), -1, bound), kSuccess);
    XMLReference loose;
    ASSERT_EQ(host::XMLActions::AddElement(mHost, host::XMLActions::RootOf(mLayout->GetDocument()),
                                           "loose", loose),
              kSuccess);
    InterfacePtr<ISubject> subject(mLayout->GetDocument(), UseDefaultIID());
    // Records only format-map broadcasts, to count the notifications of the write.
    host::BroadcastRecorder heard(subject.get(), IID_IVLFORMATMAPDATA);
    const int32 steps = UndoCount();

    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                  // On an element with content, the element's and the frame's format maps are
                  // written together as one undo step with one broadcast.
                  return cmds.SetElementFormat(bound, Wide("price"), Wide("Price"),
                                               Wide("//lamp/price"));
              }),
              kSuccess);
    InterfacePtr<IvlFormatMapData> frameFormat(mFrame, UseDefaultIID());
    EXPECT_EQ(Utf8(frameFormat->GetString3()), "//lamp/price");
    EXPECT_EQ(UndoCount(), steps + 1);
    // The undo name the command's step is expected to carry.
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), "0x3b7c00kVLSetDataFieldCmdNameKey");
    ASSERT_EQ(heard.GetBroadcasts().size(), 1u);
    EXPECT_EQ(heard.GetBroadcasts()[0].mMessage, kVLDataFieldChangedMessage);
    EXPECT_EQ(heard.GetBroadcasts()[0].mSenderClass, kVLSetDataFieldCmdBoss);

    // An element without content: its own format map only; the frame keeps its values.
    ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                  return cmds.SetElementFormat(loose, Wide("title"), Wide("Title"),
                                               Wide("//lamp/title"));
              }),
              kSuccess);
    // An element without content gets its own format map, and the frame keeps "price" from the
    // first write.
    EXPECT_EQ(MapsOf(loose), "title|Title|//lamp/title|");
    EXPECT_EQ(Utf8(frameFormat->GetString1()), "price");
    EXPECT_TRUE(WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.HasFieldFormat(loose); }));

    // Two undos reverse both writes, emptying the bound element's maps and the frame's format
    // again.
    ASSERT_TRUE(mHost.Undo(db()));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(MapsOf(bound), "|||");
    EXPECT_EQ(Utf8(frameFormat->GetString1()), "");
    EXPECT_FALSE(WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.HasFieldFormat(bound); }));
}
