#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"

#include <initializer_list>
#include <string>

class IDataBase;
class IDocument;

namespace host {

class TestHost;

enum class LayerLock { kUnlocked, kLocked };

// Builds a document's layout as a test needs it, through the host's own commands, each one
// call into the host:
//     LayoutBuilder layout(host);                      // a new document: one spread, "Layer 1"
//     layout.AddSpread(2);                             // a second spread, two pages
//     layout.AddLayer("A");
//     layout.AddLayer("B", LayerLock::kLocked);
//     UIDRef photo = layout.OnLayer("A").AddGraphicFrame(PMRect(10, 10, 110, 60));
//     UIDRef text = layout.OnSpread(1).AddTextFrame(PMRect(10, 900, 300, 1000), 2);
//     UIDRef both = layout.Group({photo, text});
//     layout.Finish();                                 // no undo steps, not modified
// New items go onto the current layer ("Layer 1" until OnLayer) of the current spread (the
// first until OnSpread), in front; bounds are pasteboard coordinates. Items may be added to
// locked layers. What cannot be built is reported through the TestHost's failure sink and
// answered with UIDRef::gNull. The builder holds no reference: the document belongs to the
// host.
class LayoutBuilder {
public:
    explicit LayoutBuilder(TestHost& host);
    LayoutBuilder(TestHost& host, IDocument* document);

    IDocument* GetDocument() const { return mDocument; }
    IDataBase* GetDataBase() const;
    UIDRef GetDocumentRef() const;

    UIDRef AddSpread(int32 pageCount = 1);
    UIDRef AddLayer(const std::string& name, LayerLock lock = LayerLock::kUnlocked);
    LayoutBuilder& OnLayer(const std::string& name);
    LayoutBuilder& OnSpread(int32 index);

    UIDRef AddGraphicFrame(const PMRect& bounds);
    UIDRef AddTextFrame(const PMRect& bounds, int32 columnCount = 1);
    UIDRef AddRectangle(const PMRect& bounds);
    // Placed content of the given bounds as the graphic frame's child 0.
    UIDRef AddPlacedContent(const UIDRef& frame, const PMRect& bounds);
    UIDRef Group(std::initializer_list<UIDRef> items);

    // The layer and spread new items go to.
    UIDRef GetCurrentLayer() const;
    UIDRef GetSpread(int32 index) const;

    // Makes the document look freshly opened: no undo or redo steps, unmodified, no dirty
    // counts.
    void Finish();

private:
    UIDRef AddItem(ClassID itemClass, const UIDRef& parent, const PMRect& bounds,
                   int32 columnCount);
    UIDRef CurrentSpreadLayer() const;

    TestHost& mHost;
    IDocument* mDocument;
    std::string mLayer;
    int32 mSpread = 0;
};

}  // namespace host
