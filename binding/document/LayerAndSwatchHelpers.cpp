/*
 * Finds, creates, deletes and recreates named layers of a document, and finds or makes named RGB
 * swatches, by looking names up in the document's layer list or swatch list and changing the
 * document only through host commands. RecreateLayer builds on the other three layer helpers: it
 * looks the name up, deletes any match, creates the layer and looks the name up again, so its
 * answer is whatever that last lookup finds. CreateSwatch uses two commands in order: the first
 * makes the colour, the second adds it to the workspace's swatch list.
 */
#include "binding/document/LayerAndSwatchHelpers.h"

#include "common/VLDocumentHelpers.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/IColorData.h"
#include "host/document/graphics/ISwatchList.h"
#include "host/document/graphics/IUIDData.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/INewLayerCmdData.h"

// A swatch reference counts as found when it has a database and a valid UID.
static bool IsFound(const UIDRef& swatch)
{
    return swatch.GetDataBase() != nullptr && swatch.GetUID().IsValid();
}

UIDRef FindLayerByName(const IDocument* document, const PMString& name)
{
    if (document == nullptr) {
        return UIDRef::gNull;
    }
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    if (!layers) {
        return UIDRef::gNull;
    }
    // A FindByName result of 0 is read as no such layer, so the layer at position 0 is never
    // answered.
    const int32 index = layers->FindByName(name);
    return index == 0 ? UIDRef::gNull : layers->GetLayerRef(index);
}

ErrorCode CreateLayer(const IDocument* document, const PMString& name)
{
    if (document == nullptr) {
        return kFailure;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewLayerCmdBoss));
    InterfacePtr<INewLayerCmdData> data(command, UseDefaultIID());
    if (!data) {
        return kFailure;
    }
    data->Set(::GetUIDRef(document), name, kTrue, kFalse, kFalse, kFalse, kFalse, kTrue, kTrue);
    // The command's error code is returned as is and the new layer is not looked up; callers that
    // need the layer use FindLayerByName or RecreateLayer.
    return CmdUtils::ProcessCommand(command);
}

ErrorCode DeleteLayerByName(const IDocument* document, const PMString& name)
{
    if (document == nullptr) {
        return kFailure;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteLayerCmdBoss));
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    if (!command || !layers) {
        return kFailure;
    }
    // The lookup goes through FindLayerByName, so a name that only matches position 0 fails with
    // kFailure.
    const UIDRef layer = FindLayerByName(document, name);
    if (layer == UIDRef::gNull) {
        return kFailure;
    }
    command->SetItemList(UIDList(layer));
    return CmdUtils::ProcessCommand(command);
}

UIDRef RecreateLayer(const IDocument* document, const PMString& name)
{
    if (document == nullptr) {
        return UIDRef::gNull;
    }
    // Errors from the delete and the create are dropped, and the result comes from the final
    // lookup: whatever layer of that name exists after both commands is answered.
    if (FindLayerByName(document, name) != UIDRef::gNull) {
        (void)DeleteLayerByName(document, name);
    }
    (void)CreateLayer(document, name);
    return FindLayerByName(document, name);
}

UID CreateSwatch(const char* name, const IDocument* document, PMReal c1, PMReal c2, PMReal c3)
{
    // A nil document falls back to the front document before the null checks below.
    if (document == nullptr) {
        document = GetFrontDocument();
    }
    if (document == nullptr || name == nullptr) {
        return kInvalidUID;
    }
    const PMString swatchName(name);
    const UIDRef workspace = document->GetDocWorkSpace();
    InterfacePtr<ISwatchList> list(workspace, UseDefaultIID());
    if (!list) {
        return kInvalidUID;
    }
    // An existing swatch of that name is answered without comparing its colour with c1, c2 and c3.
    if (const UIDRef existing = list->FindSwatch(swatchName); IsFound(existing)) {
        return existing.GetUID();
    }
    InterfacePtr<ICommand> newColor(CmdUtils::CreateCommand(kNewColorSwatchCmdBoss));
    InterfacePtr<IUIDData> listData(newColor, UseDefaultIID());
    InterfacePtr<IStringData> nameData(newColor, IID_ISWATCHNAMEDATA);
    InterfacePtr<IColorData> colorData(newColor, UseDefaultIID());
    InterfacePtr<IBoolData> addData(newColor, IID_IADDTOSWATCHLISTDATA);
    if (!listData || !nameData || !colorData || !addData) {
        return kInvalidUID;
    }
    listData->Set(workspace);
    nameData->Set(swatchName);
    colorData->SetColorData(IColorData::kRGBColorSpace, ColorArray{c1, c2, c3});
    // This command only makes the colour and does not add it to the list; the add-swatch command
    // below does that.
    addData->Set(kFalse);
    if (CmdUtils::ProcessCommand(newColor) != kSuccess || newColor->GetItemList() == nullptr ||
        newColor->GetItemList()->Length() == 0) {
        return kInvalidUID;
    }
    // The first item of the new-colour command's item list is the colour it made.
    const UIDRef color = newColor->GetItemList()->GetRef(0);
    InterfacePtr<ICommand> add(CmdUtils::CreateCommand(kAddSwatchCmdBoss));
    InterfacePtr<IUIDData> addListData(add, UseDefaultIID());
    // Without the add command's data, the new colour's UID is answered even though it was not
    // added to the swatch list.
    if (!addListData) {
        return color.GetUID();
    }
    add->SetName(PMString("Add Swatch"));
    addListData->Set(workspace);
    add->SetItemList(UIDList(color));
    // After a successful add, the list is searched by name again and the UID found there is
    // preferred; if the add fails or that search finds no valid UID, the colour's own UID is
    // answered.
    if (CmdUtils::ProcessCommand(add) == kSuccess) {
        const UIDRef found = list->FindSwatch(swatchName);
        if (found.GetDataBase() != nullptr) {
            return found.GetUID().IsValid() ? found.GetUID() : color.GetUID();
        }
    }
    return color.GetUID();
}
