#include "host/selection/Scrap.h"

#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/streams/MemoryStream.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/NewDocumentObjects.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PageItemEdits.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryEdits.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/XMLStructureEdits.h"

namespace host {

namespace {

// Where one item's copy goes: under `mParent`, moved by `mOffset`.
struct Destination {
    InterfacePtr<IHierarchy> mParent;
    PMPoint mOffset;
};

}  // namespace

// The name of the scrap documents (never shown).
static constexpr const char* kScrapName = "Clipboard";

// The first spread of a document database's document, or null.
static InterfacePtr<ISpread> QueryFirstSpread(IDataBase* db)
{
    InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
    if (!spreads || spreads->GetSpreadCount() == 0) {
        return InterfacePtr<ISpread>();
    }
    return InterfacePtr<ISpread>(db, spreads->GetNthSpreadUID(0), UseDefaultIID());
}

// The spread layer of `spread` for the document's layer named `name` when it is unlocked,
// else for the first unlocked content layer; null when there is none.
static InterfacePtr<IHierarchy> QueryPasteLayer(const IDocument* document, const ISpread& spread,
                                                const std::string& name)
{
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    if (!layers) {
        return InterfacePtr<IHierarchy>();
    }
    const int32 named = layers->FindByName(PMString(name));
    InterfacePtr<IDocumentLayer> layer(named > 0 ? layers->QueryLayer(named) : nullptr);
    // Index 0 is the pages layer, which takes no items.
    for (int32 i = 1; (!layer || layer->IsLocked()) && i < layers->GetCount(); ++i) {
        layer = InterfacePtr<IDocumentLayer>(layers->QueryLayer(i));
    }
    if (!layer || layer->IsLocked()) {
        return InterfacePtr<IHierarchy>();
    }
    return InterfacePtr<IHierarchy>(spread.QueryLayer(layer.get()));
}

// Copies each item to its destination, consecutive items with the same destination in one go
// (so that the copies of elements nested in each other stay nested). The copies in item
// order, or an empty list when a copy failed (the global error code says why).
static UIDList CopyToDestinations(const UIDList& items,
                                  const std::vector<Destination>& destinations)
{
    IDataBase* targetDB =
        destinations.empty() ? nullptr : ::GetDataBase(destinations.front().mParent.get());
    UIDList copies(targetDB);
    int32 first = 0;
    while (first < items.Length()) {
        const Destination& destination = destinations[static_cast<std::size_t>(first)];
        UIDList run(items.GetDataBase());
        int32 next = first;
        for (; next < items.Length(); ++next) {
            const Destination& other = destinations[static_cast<std::size_t>(next)];
            if (other.mParent.get() != destination.mParent.get() ||
                other.mOffset != destination.mOffset) {
                break;
            }
            run.Insert(items.At(next));
        }
        const UIDList copied = CopyPageItems(run, destination.mParent, destination.mOffset);
        if (copied.Length() != run.Length() || ErrorUtils::PMGetGlobalErrorCode() != kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return UIDList(targetDB);
        }
        copies.Append(copied);
        first = next;
    }
    return copies;
}

// Puts the element of `copy` (a page item or story) right after the element of `original` in
// its parent, when the copy's element lies at the end of the root, where a paste puts it.
static ErrorCode PlaceElementAfterOriginal(const UIDRef& original, const UIDRef& copy)
{
    const XMLReference originalElement = FindElementOfContent(original);
    const XMLReference copyElement = FindElementOfContent(copy);
    InterfacePtr<IIDXMLElement> element(originalElement.Instantiate());
    InterfacePtr<IIDXMLElement> copied(copyElement.Instantiate());
    InterfacePtr<IIDXMLElement> parent(element ? element->GetParent().Instantiate() : nullptr);
    if (!parent || !copied || copied->GetParent() != RootElementOf(copy.GetDataBase())) {
        return kSuccess;
    }
    return MoveElement(copyElement, element->GetParent(), parent->FindChild(originalElement) + 1);
}

// For a paste into the document the items were copied from: each copy's element (and its
// story's) goes right after its original's, as a duplicate's does.
static ErrorCode PlaceElementsAfterOriginals(const ScrapContent& scrap, const UIDList& copies)
{
    IDataBase* db = copies.GetDataBase();
    if (!scrap.mSource || scrap.mSource->Get() != db) {
        return kSuccess;
    }
    for (int32 i = 0; i < copies.Length(); ++i) {
        const UIDRef original(db, scrap.mOriginals[static_cast<std::size_t>(i)]);
        InterfacePtr<ITextModel> originalStory = QueryStoryOfFrame(original);
        InterfacePtr<ITextModel> copiedStory = QueryStoryOfFrame(copies.GetRef(i));
        if (PlaceElementAfterOriginal(original, copies.GetRef(i)) != kSuccess ||
            (originalStory && copiedStory &&
             PlaceElementAfterOriginal(::GetUIDRef(originalStory.get()),
                                       ::GetUIDRef(copiedStory.get())) != kSuccess)) {
            return kFailure;
        }
    }
    return kSuccess;
}

ErrorCode CopyToScrap(const UIDList& items, ScrapContent& scrap)
{
    IDataBase* source = items.GetDataBase();
    ObjectModel* model = ObjectModel::Current();
    const UIDList topmost = WithoutDescendantsOfListed(items);
    if (!source || !model || topmost.IsEmpty()) {
        return kFailure;
    }
    IDataBase scrapDB(*model, kScrapName, Boss::Making::kOnFirstUse);
    InterfacePtr<IDocument> scrapDocument = CreateDocumentObjects(scrapDB, kScrapName);
    InterfacePtr<ISpread> scrapSpread = QueryFirstSpread(&scrapDB);
    if (!scrapDocument || !scrapSpread) {
        return kFailure;
    }
    ScrapContent made;
    std::vector<Destination> destinations;
    for (UID uid : topmost.GetUIDs()) {
        InterfacePtr<IHierarchy> item(source, uid, UseDefaultIID());
        InterfacePtr<ISpread> spread(source, item ? item->GetSpreadUID() : kInvalidUID,
                                     UseDefaultIID());
        InterfacePtr<IDocumentLayer> layer = QueryDocumentLayerOf(item.get());
        if (!IsPageItem(item.get()) || !spread || !layer) {
            return kFailure;
        }
        made.mLayers.push_back(layer->GetName().GetUTF8String());
        destinations.push_back({QueryPasteLayer(scrapDocument.get(), *scrapSpread, ""),
                                scrapSpread->GetOrigin() - spread->GetOrigin()});
    }
    // The copy changes no document: its own error state does not leak to the caller's.
    const ErrorCode callerError = ErrorUtils::PMGetGlobalErrorCode();
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    const UIDList copies = CopyToDestinations(topmost, destinations);
    const ErrorCode copyError = ErrorUtils::PMGetGlobalErrorCode();
    ErrorUtils::PMSetGlobalErrorCode(callerError);
    if (copyError != kSuccess || copies.Length() != topmost.Length()) {
        return kFailure;
    }
    made.mItems = copies.GetUIDs();
    made.mSource = source->GetHandle();
    made.mOriginals = topmost.GetUIDs();
    MemoryStream writer = MemoryStream::Writer();
    scrapDB.Write(writer);
    made.mDataBase = writer.TakeBytes();
    scrap = std::move(made);
    return kSuccess;
}

// Reads the scrap's bytes into the database the pastes copy from; false with `error` when they
// do not make a database with a spread (the scrap then keeps none).
static bool ReadBackScrap(const ScrapContent& scrap, ObjectModel& model, std::string& error)
{
    auto scrapDB = std::make_shared<IDataBase>(model, kScrapName, Boss::Making::kOnFirstUse);
    MemoryStream reader = MemoryStream::Reader(scrap.mDataBase);
    if (scrapDB->Read(reader, error) != kSuccess || !QueryFirstSpread(scrapDB.get())) {
        return false;
    }
    scrap.mReadBack = std::move(scrapDB);
    return true;
}

ErrorCode PasteScrap(const ScrapContent& scrap, IDocument* document, UID spread, UIDList& pasted)
{
    IDataBase* targetDB = ::GetDataBase(document);
    ObjectModel* model = ObjectModel::Current();
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    InterfacePtr<ISpread> targetSpread(targetDB, spread, UseDefaultIID());
    if (scrap.IsEmpty() || !model || !spreads || spreads->GetSpreadIndex(spread) < 0 ||
        !targetSpread) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return kFailure;
    }
    std::string error;
    if (!scrap.mReadBack && !ReadBackScrap(scrap, *model, error)) {
        model->ReportProblem("the clipboard's content cannot be read: " + error);
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return kFailure;
    }
    IDataBase& scrapDB = *scrap.mReadBack;
    InterfacePtr<ISpread> scrapSpread = QueryFirstSpread(&scrapDB);
    if (!scrapSpread) {
        model->ReportProblem("the clipboard's content has no spread");
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return kFailure;
    }
    std::vector<Destination> destinations;
    for (std::size_t i = 0; i < scrap.mItems.size(); ++i) {
        Destination destination{QueryPasteLayer(document, *targetSpread, scrap.mLayers[i]),
                                targetSpread->GetOrigin() - scrapSpread->GetOrigin()};
        if (!destination.mParent) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return kFailure;
        }
        destinations.push_back(std::move(destination));
    }
    UIDList items(&scrapDB);
    for (UID item : scrap.mItems) {
        items.Insert(item);
    }
    const UIDList copies = CopyToDestinations(items, destinations);
    if (copies.Length() != items.Length() ||
        PlaceElementsAfterOriginals(scrap, copies) != kSuccess) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return kFailure;
    }
    pasted = copies;
    return kSuccess;
}

}  // namespace host
