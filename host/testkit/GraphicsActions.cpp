/*
 * Drives the host's swatch, attribute, place and link commands for tests, each inside one
 * host.Call, and answers what that call answers for the lambda. CreateSwatch looks the name up
 * before making anything, then runs the new-colour and add-swatch commands in turn. PlaceFile runs
 * place-file and then place-in-frame, reading the loaded item from the frame's database root
 * between them. ApplyAttribute and UpdateLink each process a single command. Output parameters are
 * reset or filled inside the lambda, so they show how far the sequence got.
 */
#include "host/testkit/GraphicsActions.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/IDataBase.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/IAttributeListData.h"
#include "host/document/graphics/IColorData.h"
#include "host/document/graphics/IGraphicAttributeValue.h"
#include "host/document/graphics/ILoadedItem.h"
#include "host/document/graphics/IPlaceFileCmdData.h"
#include "host/document/graphics/IPlaceInFrameCmdData.h"
#include "host/document/graphics/ISwatchList.h"
#include "host/document/graphics/IUIDData.h"
#include "host/document/graphics/IURIUtils.h"
#include "host/document/layout/IHierarchy.h"
#include "host/testkit/TestHost.h"

namespace host {
namespace GraphicsActions {

ErrorCode CreateSwatch(TestHost& host, IDocument* document, const std::string& name, PMReal c1,
                       PMReal c2, PMReal c3, UID& swatch)
{
    // Reset first so that a failure anywhere, including a missing swatch list, leaves kInvalidUID.
    swatch = kInvalidUID;
    return host.Call([&] {
        const PMString swatchName(name);
        // A null document gives the null ref, so the list query finds nothing and the call answers
        // kFailure.
        const UIDRef workspace = document ? document->GetDocWorkSpace() : UIDRef::gNull;
        InterfacePtr<ISwatchList> list(workspace, UseDefaultIID());
        if (!list) {
            return kFailure;
        }
        const UIDRef existing = list->FindSwatch(swatchName);
        // A found ref needs both a database and a valid UID; if either is missing there is no
        // swatch of that name, and a new one is made.
        if (existing.GetDataBase() && existing.GetUID().IsValid()) {
            swatch = existing.GetUID();
            return kSuccess;
        }
        InterfacePtr<ICommand> newColor(CmdUtils::CreateCommand(kNewColorSwatchCmdBoss));
        InterfacePtr<IUIDData> listData(newColor, UseDefaultIID());
        InterfacePtr<IStringData> nameData(newColor, IID_ISWATCHNAMEDATA);
        InterfacePtr<IColorData> colorData(newColor, UseDefaultIID());
        InterfacePtr<IBoolData> addData(newColor, IID_IADDTOSWATCHLISTDATA);
        if (!listData || !nameData || !colorData || !addData) {
            return kFailure;
        }
        listData->Set(workspace);
        nameData->Set(swatchName);
        colorData->SetColorData(IColorData::kRGBColorSpace, ColorArray{c1, c2, c3});
        // The new-colour command is told not to add the swatch to the list itself; the separate
        // add-swatch command below does that.
        addData->Set(kFalse);
        ErrorCode result = CmdUtils::ProcessCommand(newColor);
        if (result != kSuccess) {
            return result;
        }
        // The new colour is the command's first resulting item; its UID stays in swatch even if
        // adding it then fails.
        const UIDRef color = newColor->GetItemList()->GetRef(0);
        swatch = color.GetUID();
        InterfacePtr<ICommand> add(CmdUtils::CreateCommand(kAddSwatchCmdBoss));
        InterfacePtr<IUIDData> addListData(add, UseDefaultIID());
        if (!addListData) {
            return kFailure;
        }
        add->SetName(PMString("Add Swatch"));
        addListData->Set(workspace);
        add->SetItemList(UIDList(color));
        result = CmdUtils::ProcessCommand(add);
        if (result == kSuccess) {
            // After a successful add the swatch is looked up by name again, and when found that
            // UID replaces the new colour's; otherwise the new colour's UID stays.
            const UIDRef found = list->FindSwatch(swatchName);
            if (found.GetDataBase() && found.GetUID().IsValid()) {
                swatch = found.GetUID();
            }
        }
        // Answers the add-swatch command's code, or the new-colour command's code if that one
        // failed earlier.
        return result;
    });
}

ErrorCode ApplyAttribute(TestHost& host, const UIDList& items, ClassID attribute,
                         const GraphicAttributeValue& value)
{
    return host.Call([&] {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kApplyAttributesCmdBoss));
        InterfacePtr<IAttributeListData> data(command, UseDefaultIID());
        // The value object is created from the attribute class ID, so a class that yields no
        // graphic attribute value answers kFailure before any command runs.
        InterfacePtr<IGraphicAttributeValue> created(
            CreateObject2<IGraphicAttributeValue>(GetObjectModelInstance(), attribute));
        if (!data || !created) {
            return kFailure;
        }
        created->SetValue(value);
        data->AddAttribute(created);
        // The one attribute applies to every item in the list through a single command.
        command->SetItemList(items);
        return CmdUtils::ProcessCommand(command);
    });
}

ErrorCode PlaceFile(TestHost& host, const UIDRef& frame, const std::string& posixPath)
{
    const IDFile file = IDFile::FromPOSIXPath(posixPath);
    // Checked before entering the host: a path with no file name never reaches host.Call and
    // answers kSuccess.
    if (file.GetFileName().IsEmpty()) {
        return kSuccess;
    }
    return host.Call([&] {
        InterfacePtr<ICommand> place(CmdUtils::CreateCommand(kPlaceFileCmdBoss));
        InterfacePtr<IHierarchy> frameHierarchy(frame, UseDefaultIID());
        // The frame's database, taken through its hierarchy; it feeds the place data and is also
        // where the loaded item is read back afterwards.
        IDataBase* db = ::GetDataBase(frameHierarchy.get());
        InterfacePtr<IPlaceFileCmdData> data(place, UseDefaultIID());
        InterfacePtr<IURIUtils> uris(UtilsBoss::QueryUtils<IURIUtils>());
        URI uri;
        // The place data is set only when every interface exists and the file converts to a URI;
        // otherwise the place-file command runs with its data unset.
        if (data && uris && uris->IDFileToURI(file, uri)) {
            data->Set(db, uri, kTrue, kFalse, kFalse, kFalse, kFalse);
        }
        if (!place) {
            return kFailure;
        }
        place->SetItemList(UIDList(frame));
        if (CmdUtils::ProcessCommand(place) != kSuccess) {
            return kFailure;
        }
        // The placed item is read back from the loaded-item interface on the root of the frame's
        // database; a missing database gives an invalid UID there and so kFailure.
        InterfacePtr<ILoadedItem> loaded(UIDRef(db, db ? db->GetRootUID() : kInvalidUID),
                                         UseDefaultIID());
        InterfacePtr<ICommand> intoFrame(CmdUtils::CreateCommand(kPlaceInFrameCmdBoss));
        InterfacePtr<IPlaceInFrameCmdData> intoFrameData(intoFrame, UseDefaultIID());
        if (!loaded || !intoFrameData) {
            return kFailure;
        }
        // Puts the loaded item into the frame, both in the frame's database.
        intoFrameData->Set(db, frame.GetUID(), loaded->GetLoadedItem(), kFalse);
        return CmdUtils::ProcessCommand(intoFrame);
    });
}

ErrorCode UpdateLink(TestHost& host, const UIDRef& frame)
{
    return host.Call([&] {
        InterfacePtr<IHierarchy> frameHierarchy(frame, UseDefaultIID());
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kUpdateLinkCmdBoss));
        // A frame without children has no content to update, so it answers kFailure without
        // processing the command.
        if (!frameHierarchy || !command || frameHierarchy->GetChildCount() == 0) {
            return kFailure;
        }
        // The command acts on the frame's first child, not on the frame itself.
        command->SetItemList(UIDList(UIDRef(frame.GetDataBase(), frameHierarchy->GetChildUID(0))));
        return CmdUtils::ProcessCommand(command);
    });
}

}  // namespace GraphicsActions
}  // namespace host
