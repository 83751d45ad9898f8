/*
 * Builds a test document's layout by running the host's creation commands and handing back the
 * UIDRef each one makes. The builder keeps a current layer name and spread index, set by OnLayer
 * and OnSpread. Each frame or rectangle goes into the spread layer those two pick at the time of
 * the call, so they must be set before adding. Every creation goes through ProcessForResult, which
 * reports a failure to the host with a description and answers the null ref. Finish clears undo
 * and modification state, so tests start from an unmodified document.
 */
#include "host/testkit/LayoutBuilder.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/IMultiColumnData.h"
#include "host/document/layout/INewLayerCmdData.h"
#include "host/document/layout/INewPageItemCmdData.h"
#include "host/document/layout/INewSpreadCmdData.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/ITransform.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/TestHost.h"

#include "host/core/strings/PMString.h"
#include <sstream>

namespace host {

// The layer the builder starts on; items go onto it until OnLayer picks another.
static constexpr const char* kFirstLayerName = "Layer 1";

// Delegates with a new document made by the host.
LayoutBuilder::LayoutBuilder(TestHost& host) : LayoutBuilder(host, host.NewDocument()) {}

LayoutBuilder::LayoutBuilder(TestHost& host, IDocument* document)
    : mHost(host), mDocument(document), mLayer(kFirstLayerName)
{}

IDataBase* LayoutBuilder::GetDataBase() const
{
    return ::GetDataBase(mDocument);
}

UIDRef LayoutBuilder::GetDocumentRef() const
{
    return ::GetUIDRef(mDocument);
}

// Processes a command made for the builder; answers its resulting first item.
static UIDRef ProcessForResult(TestHost& host, const InterfacePtr<ICommand>& command,
                               const std::string& what)
{
    const ErrorCode result =
        command ? host.Call([&] { return CmdUtils::ProcessCommand(command); }) : kFailure;
    // A command that succeeds but yields no item counts as a failure too, since every caller needs
    // the first item.
    if (result != kSuccess || command->GetItemList()->IsEmpty()) {
        // Reports to the host with the description, then answers the null ref.
        host.Fail("the layout builder cannot make " + what);
        return UIDRef::gNull;
    }
    return command->GetItemList()->GetRef(0);
}

UIDRef LayoutBuilder::AddSpread(int32 pageCount)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
    InterfacePtr<INewSpreadCmdData> data(command, UseDefaultIID());
    if (data) {
        data->Set(GetDocumentRef(), pageCount);
        // The item list is set only together with the data; without data the command runs as it
        // was created.
        command->SetItemList(UIDList(GetDocumentRef()));
    }
    return ProcessForResult(mHost, command, "a spread of " + std::to_string(pageCount) + " pages");
}

UIDRef LayoutBuilder::AddLayer(const std::string& name, LayerLock lock)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewLayerCmdBoss));
    InterfacePtr<INewLayerCmdData> data(command, UseDefaultIID());
    if (data) {
        // Besides the name, the lock is the only value taken from the caller; every other flag is
        // fixed.
        data->Set(GetDocumentRef(), PMString(name), kTrue,
                  lock == LayerLock::kLocked ? kTrue : kFalse, kFalse, kFalse, kFalse, kTrue,
                  kTrue);
    }
    return ProcessForResult(mHost, command, "the layer \"" + name + "\"");
}

LayoutBuilder& LayoutBuilder::OnLayer(const std::string& name)
{
    mLayer = name;
    return *this;
}

LayoutBuilder& LayoutBuilder::OnSpread(int32 index)
{
    mSpread = index;
    return *this;
}

UIDRef LayoutBuilder::GetCurrentLayer() const
{
    InterfacePtr<ILayerList> layers(mDocument, UseDefaultIID());
    // A missing layer list gives index 0.
    const int32 index = layers ? layers->FindByName(PMString(mLayer)) : 0;
    // Only an index above 0 is taken as a layer; 0 gives the null ref.
    return index > 0 ? layers->GetLayerRef(index) : UIDRef::gNull;
}

UIDRef LayoutBuilder::GetSpread(int32 index) const
{
    InterfacePtr<ISpreadList> spreads(mDocument, UseDefaultIID());
    const UID spread = spreads ? spreads->GetNthSpreadUID(index) : kInvalidUID;
    // An invalid UID, such as one from a missing spread list, gives the null ref.
    return spread.IsValid() ? UIDRef(GetDataBase(), spread) : UIDRef::gNull;
}

UIDRef LayoutBuilder::CurrentSpreadLayer() const
{
    InterfacePtr<ISpread> spread(GetSpread(mSpread), UseDefaultIID());
    InterfacePtr<IDocumentLayer> layer(GetCurrentLayer(), UseDefaultIID());
    // The spread layer for the current layer on the current spread; any missing piece gives a null
    // hierarchy and so a null ref, which AddItem then uses as the parent.
    InterfacePtr<IHierarchy> spreadLayer(spread ? spread->QueryLayer(layer) : nullptr);
    return ::GetUIDRef(spreadLayer.get());
}

UIDRef LayoutBuilder::AddItem(ClassID itemClass, const UIDRef& parent, const PMRect& bounds,
                              int32 columnCount)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
    InterfacePtr<INewPageItemCmdData> data(command, UseDefaultIID());
    // Bounds are pasteboard coordinates; a frame's or group's inner ones may differ.
    InterfacePtr<ITransform> parentPlacement(parent, UseDefaultIID());
    // Maps the pasteboard bounds into the parent's inner space; for a parent whose inner origin
    // sits at pasteboard (100, 50), bounds starting at (100, 50) become bounds starting at (0, 0).
    const PMRect inner =
        parentPlacement ? parentPlacement->PasteboardToInnerMatrix().Transform(bounds) : bounds;
    if (data) {
        data->Set(itemClass, parent, inner);
        data->SetColumns(columnCount, IMultiColumnData::kDefaultGutter);
        // The command's item list holds the parent, not the new item.
        command->SetItemList(UIDList(parent));
    }
    std::ostringstream what;
    // The description names the class, the bounds and the current layer and spread, so a failure
    // message shows where the builder was placing the item.
    what << "a page item " << itemClass << " at " << bounds << " (layer \"" << mLayer
         << "\", spread " << mSpread << ")";
    return ProcessForResult(mHost, command, what.str());
}

UIDRef LayoutBuilder::AddGraphicFrame(const PMRect& bounds)
{
    return AddItem(kGraphicFrameBoss, CurrentSpreadLayer(), bounds, 1);
}

UIDRef LayoutBuilder::AddTextFrame(const PMRect& bounds, int32 columnCount)
{
    return AddItem(kTextFrameBoss, CurrentSpreadLayer(), bounds, columnCount);
}

UIDRef LayoutBuilder::AddRectangle(const PMRect& bounds)
{
    return AddItem(kRectangleBoss, CurrentSpreadLayer(), bounds, 1);
}

UIDRef LayoutBuilder::AddPlacedContent(const UIDRef& frame, const PMRect& bounds)
{
    // Content goes into the given frame rather than the current spread layer, so its bounds map
    // through the frame's inner coordinates.
    return AddItem(kPlacedContentBoss, frame, bounds, 1);
}

UIDRef LayoutBuilder::Group(std::initializer_list<UIDRef> items)
{
    // Every item is taken by UID into the document's database, whatever database its ref names.
    UIDList list(GetDataBase());
    for (const UIDRef& item : items) {
        list.Insert(item.GetUID());
    }
    UIDRef group;
    if (LayoutActions::Group(mHost, list, group) != kSuccess) {
        // A failed group is reported with the item count, and the null ref is answered.
        mHost.Fail("the layout builder cannot group " + std::to_string(list.Length()) + " items");
        return UIDRef::gNull;
    }
    return group;
}

void LayoutBuilder::Finish()
{
    IDataBase* db = GetDataBase();
    // Without a document database there is nothing to reset.
    if (!db) {
        return;
    }
    // Clears the undo history, the modified flag and the dirty counts, so the setup steps can't be
    // undone and don't count as changes.
    db->GetUndoHistory().Clear();
    db->SetModified(false);
    db->ResetDirtyCounts();
}

}  // namespace host
