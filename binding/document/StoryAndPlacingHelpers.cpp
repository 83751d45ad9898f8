/*
 * Reads a text range's characters, places a file into a graphic frame, finds the spread that holds
 * a page item, and groups a list of items, each as a free function over host interfaces.
 * PlaceFileInFrame runs two commands in order: the place-file command loads the file into the
 * frame's database, and the place-in-frame command then takes the item that load left on the
 * database root's ILoadedItem and puts it into the frame.
 */
#include "binding/document/StoryAndPlacingHelpers.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/files/IDFile.h"
#include "host/core/files/URI.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/graphics/ILoadedItem.h"
#include "host/document/graphics/IPlaceFileCmdData.h"
#include "host/document/graphics/IPlaceInFrameCmdData.h"
#include "host/document/graphics/IURIUtils.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IListCmdData.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/TextIterator.h"
#include "host/document/text/TextRange.h"

WideString GetTextRangeText(const InDesign::TextRange& range)
{
    WideString text;
    const UIDRef story = range.GetStoryRef();
    // The story reference is checked as well as the range, so a range left over from a story that
    // is gone gives empty text.
    if (!range.IsValid() || story.GetDataBase() == nullptr || !story.GetUID().IsValid()) {
        return text;
    }
    InterfacePtr<ITextModel> model(range.QueryModel());
    if (!model) {
        return text;
    }
    // The iterator steps one code point at a time from Start up to End, with End excluded, and
    // each step appends one UTF-32 character.
    const TextIterator end(model.get(), range.End());
    for (TextIterator at(model.get(), range.Start()); at != end; ++at) {
        text.AppendUTF32TextChar(*at);
    }
    return text;
}

ErrorCode PlaceFileInFrame(const UIDRef& frame, const IDFile& file)
{
    // A file without a name counts as nothing to place and reports success.
    if (file.GetFileName().IsEmpty()) {
        return kSuccess;
    }
    InterfacePtr<ICommand> place(CmdUtils::CreateCommand(kPlaceFileCmdBoss));
    InterfacePtr<IHierarchy> frameHierarchy(frame, UseDefaultIID());
    // The database comes from the frame's hierarchy, so a frame reference without IHierarchy fails
    // before any command runs.
    IDataBase* db = frameHierarchy ? ::GetDataBase(frameHierarchy.get()) : nullptr;
    if (!place || db == nullptr) {
        return kFailure;
    }
    InterfacePtr<IPlaceFileCmdData> data(place, UseDefaultIID());
    InterfacePtr<IURIUtils> uris(UtilsBoss::QueryUtils<IURIUtils>());
    URI uri;
    // When the file cannot be turned into a URI, the data is left unset but the command still
    // runs.
    if (data && uris && uris->IDFileToURI(file, uri)) {
        data->Set(db, uri, kTrue, kFalse, kFalse, kFalse, kFalse);
    }
    place->SetItemList(UIDList(frame));
    if (CmdUtils::ProcessCommand(place) != kSuccess) {
        return kFailure;
    }
    // The loaded item is read from the database root, where the place-file command left it.
    InterfacePtr<ILoadedItem> loaded(UIDRef(db, db->GetRootUID()), UseDefaultIID());
    InterfacePtr<ICommand> intoFrame(CmdUtils::CreateCommand(kPlaceInFrameCmdBoss));
    InterfacePtr<IPlaceInFrameCmdData> intoFrameData(intoFrame, UseDefaultIID());
    if (!loaded || !intoFrameData) {
        return kFailure;
    }
    intoFrameData->Set(db, frame.GetUID(), loaded->GetLoadedItem(), kFalse);
    return CmdUtils::ProcessCommand(intoFrame);
}

UIDRef GetSpreadRefOfItem(const UIDRef& item)
{
    if (item.GetDataBase() == nullptr) {
        return UIDRef(nullptr, kInvalidUID);
    }
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    if (!hierarchy) {
        return UIDRef(nullptr, kInvalidUID);
    }
    return UIDRef(item.GetDataBase(), hierarchy->GetSpreadUID());
}

UIDRef GetSpreadRefOfItem(const IPMUnknown* item)
{
    // A nil item answers the same empty reference as an item without a database.
    return item != nullptr ? GetSpreadRefOfItem(::GetUIDRef(item)) : UIDRef(nullptr, kInvalidUID);
}

UIDRef ProcessListCommand(const UIDList& items)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kGroupCmdBoss));
    InterfacePtr<IListCmdData> data(command, UseDefaultIID());
    if (!command || !data) {
        return UIDRef(nullptr, kInvalidUID);
    }
    // A copy of the list is handed over, so the caller's items are not changed.
    data->SetList(new UIDList(items));
    // A failed command still holds the items it was given: none of them is its result.
    if (CmdUtils::ExecuteCommand(command) != kSuccess) {
        return UIDRef(nullptr, kInvalidUID);
    }
    const UIDList* result = command->GetItemList();
    if (result == nullptr || result->IsEmpty()) {
        return UIDRef(nullptr, kInvalidUID);
    }
    // The first item of the result list is the group that was made.
    return result->GetRef(0);
}
