#include "host/core/commands/Command.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/graphics/IColorData.h"
#include "host/document/graphics/ISwatch.h"
#include "host/document/graphics/ISwatchList.h"
#include "host/document/graphics/IUIDData.h"
#include "host/document/layout/LayoutCommandSupport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The swatch commands: making a colour and adding colours to a document's swatch list. One
// undo step each (or part of the running sequence).
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor, when the item list was set before processing); after
// a successful Do, the command's class on protocol IID_IDOCUMENT, changed-by the command.
namespace host {

// Whether the colour is one the stand-in knows: RGB, three components from 0 to 1.
static bool IsValidColor(int32 colorSpace, const ColorArray& components)
{
    if (colorSpace != IColorData::kRGBColorSpace || components.size() != 3) {
        return false;
    }
    for (PMReal component : components) {
        if (!std::isfinite(component) || component < 0.0 || component > 1.0) {
            return false;
        }
    }
    return true;
}

// kNewColorSwatchCmdBoss: a new colour of the name (IID_ISWATCHNAMEDATA) and colour
// (IColorData) in the database of the swatch list (IUIDData); with IID_IADDTOSWATCHLISTDATA
// true it goes into the list at once. Afterwards the item list holds the new colour. Fails with
// 1 and makes nothing for a reference without a swatch list, an empty name, a colour the
// stand-in does not know (see IColorData), or, when it adds the colour, a name the list holds.
class NewColorSwatchCmd final : public Command {
public:
    explicit NewColorSwatchCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IUIDData> listRef(this, UseDefaultIID());
        InterfacePtr<IStringData> name(this, IID_ISWATCHNAMEDATA);
        InterfacePtr<IColorData> color(this, UseDefaultIID());
        InterfacePtr<IBoolData> addToList(this, IID_IADDTOSWATCHLISTDATA);
        InterfacePtr<ISwatchList> list(listRef ? listRef->GetRef() : UIDRef::gNull,
                                       UseDefaultIID());
        if (!list || !name || !color || name->GetString().IsEmpty()) {
            FailCommand("a swatch needs a name");
            return;
        }
        if (!IsValidColor(color->GetColorSpace(), color->GetColorArray())) {
            FailCommand("a colour's values go from 0 to 1, one for each of its space's components");
            return;
        }
        const bool add = addToList && addToList->GetBool();
        if (add && list->FindSwatch(name->GetString()).GetUID().IsValid()) {
            FailCommand("the document has a swatch \"" + name->GetString().GetUTF8String() +
                        "\" already");
            return;
        }
        IDataBase* db = ::GetDataBase(list.get());
        InterfacePtr<ISwatch> swatch(CreateObject2<ISwatch>(db, kColorSwatchBoss));
        if (!swatch) {
            FailCommand();
            return;
        }
        swatch->Set(name->GetString(), color->GetColorSpace(), color->GetColorArray());
        if (add) {
            list->AddSwatch(::GetUID(swatch.get()));
        }
        SetItemList(UIDList(::GetUIDRef(swatch.get())));
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("New Color Swatch"); }
};

// kAddSwatchCmdBoss: adds the colours of the item list to the swatch list (IUIDData), in list
// order. Fails with 1 and adds nothing when the reference has no swatch list, an item is no
// colour of the list's database, or a colour's name is in the list already (or twice in the
// item list); a colour that is in the list already is no fault and stays where it is.
class AddSwatchCmd final : public Command {
public:
    explicit AddSwatchCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IUIDData> listRef(this, UseDefaultIID());
        InterfacePtr<ISwatchList> list(listRef ? listRef->GetRef() : UIDRef::gNull,
                                       UseDefaultIID());
        const UIDList& items = *GetItemList();
        if (!list || items.GetDataBase() != ::GetDataBase(list.get())) {
            FailCommand();
            return;
        }
        std::vector<std::string> names;
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<ISwatch> swatch(items.GetRef(i), UseDefaultIID());
            if (!swatch) {
                FailCommand();
                return;
            }
            const UIDRef listed = list->FindSwatch(swatch->GetName());
            const std::string name = swatch->GetName().GetUTF8String();
            const bool taken = (listed.GetUID().IsValid() && listed.GetUID() != items.At(i)) ||
                               std::find(names.begin(), names.end(), name) != names.end();
            if (taken) {
                FailCommand();
                return;
            }
            names.push_back(name);
        }
        for (int32 i = 0; i < items.Length(); ++i) {
            list->AddSwatch(items.At(i));
        }
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Add Swatch"); }
};

HOST_REGISTER_IMPLEMENTATION(NewColorSwatchCmd, kNewColorSwatchCmdImpl);
HOST_REGISTER_IMPLEMENTATION(AddSwatchCmd, kAddSwatchCmdImpl);

}  // namespace host
