/*
 * Tests the layer and swatch helpers against the DataFieldTest document. The first test finds,
 * deletes and recreates a layer by name. The second checks that a swatch name is made once and
 * keeps its first colour, and the third that no swatch is made once the document is closed.
 * LayerNames reads the document's layer list through the host, so tests can compare names after
 * each step.
 */
#include "binding/document/LayerAndSwatchHelpers.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/ILayerList.h"
#include "host/testkit/GraphicsReadBack.h"
#include "tests/binding/DataFieldTestSupport.h"

#include <string>
#include <vector>

namespace {

class LayerAndSwatchHelpersTest : public DataFieldTest {
protected:
    IDocument* Document() const { return mLayout->GetDocument(); }

    // The document's content layers by name, back to front.
    std::vector<std::string> LayerNames()
    {
        return mHost.Call([&] {
            std::vector<std::string> names;
            InterfacePtr<ILayerList> layers(Document(), UseDefaultIID());
            // The loop starts at index 1, leaving out layer 0, and yields nothing when the
            // document has no layer list.
            for (int32 i = 1; layers && i < layers->GetCount(); ++i) {
                InterfacePtr<IDocumentLayer> layer(layers->QueryLayer(i));
                names.push_back(layer->GetName().GetUTF8String());
            }
            return names;
        });
    }
};

TEST_F(LayerAndSwatchHelpersTest, RecreatingALayerReplacesIt)
{
    const PMString marks("Marks");
    // Before any creation, the find returns gNull and the delete reports kFailure.
    EXPECT_EQ(mHost.Call([&] { return FindLayerByName(Document(), marks); }), UIDRef::gNull);
    EXPECT_EQ(mHost.Call([&] { return DeleteLayerByName(Document(), marks); }), kFailure);

    const UIDRef made = mHost.Call([&] { return RecreateLayer(Document(), marks); });
    ASSERT_NE(made, UIDRef::gNull);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"Layer 1", "Marks"}));
    EXPECT_EQ(mHost.Call([&] { return FindLayerByName(Document(), marks); }), made);

    // Recreating returns a new UIDRef while the names stay the same, so the old layer was
    // replaced, not joined by a second one.
    const UIDRef again = mHost.Call([&] { return RecreateLayer(Document(), marks); });
    EXPECT_NE(again, UIDRef::gNull);
    EXPECT_NE(again, made);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"Layer 1", "Marks"}));

    EXPECT_EQ(mHost.Call([&] { return DeleteLayerByName(Document(), marks); }), kSuccess);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"Layer 1"}));
    // A null document makes no layer: RecreateLayer gives gNull and CreateLayer gives kFailure.
    EXPECT_EQ(mHost.Call([&] { return RecreateLayer(nullptr, marks); }), UIDRef::gNull);
    EXPECT_EQ(mHost.Call([&] { return CreateLayer(nullptr, marks); }), kFailure);
}

TEST_F(LayerAndSwatchHelpersTest, ASwatchIsMadeOnceAndKeepsItsFirstColour)
{
    // The first call passes no document yet gets a valid UID, while the fixture's document is
    // open.
    const UID first = mHost.Call([&] { return CreateSwatch("Mark", nullptr, 0.0, 0.0, 1.0); });
    // The same name with another colour returns the first UID, and the swatch keeps (0, 0, 1) in
    // space 5.
    const UID second = mHost.Call([&] { return CreateSwatch("Mark", Document(), 1.0, 0.0, 0.0); });
    EXPECT_TRUE(first.IsValid());
    EXPECT_EQ(second, first);
    const std::string swatches = host::DescribeSwatches(Document());
    EXPECT_NE(swatches.find("\"Mark\" space 5 (0, 0, 1)"), std::string::npos) << swatches;
}

TEST_F(LayerAndSwatchHelpersTest, WithoutADocumentNoSwatchIsMade)
{
    // Once the document is closed and the layout dropped, a null-document call yields an invalid
    // UID.
    ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
    mLayout.reset();
    EXPECT_FALSE(mHost.Call([] { return CreateSwatch("Mark", nullptr, 0, 0, 1); }).IsValid());
}

}  // namespace
