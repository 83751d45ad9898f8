/*
 * Makes graphic-attribute objects and apply-attributes commands for callers. CreateAttribute makes
 * a standalone attribute boss that holds one value. CreateApplyCommand packs one such attribute,
 * the item list and the options into a kApplyAttributesCmdBoss command and hands it back
 * unprocessed. The GraphicAttributeUtils methods only fill the matching member of
 * GraphicAttributeValue and choose the class. AttributeUtils::ApplyAttributes copies a whole
 * attribute list into the command and processes it at once.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/document/graphics/IAttributeListData.h"
#include "host/document/graphics/IAttributeUtils.h"
#include "host/document/graphics/IGraphicAttributeUtils.h"
#include "host/document/graphics/IGraphicAttributeValue.h"

// The attribute utilities on the utils boss (0x16D9 and 0x10818).
namespace host {

// A new attribute boss of `attribute` holding `value`; the caller owns the reference.
static IPMUnknown* CreateAttribute(ClassID attribute, const GraphicAttributeValue& value)
{
    // Created from the object model rather than from a document database, so the attribute boss
    // belongs to no document.
    InterfacePtr<IGraphicAttributeValue> created(
        CreateObject2<IGraphicAttributeValue>(GetObjectModelInstance(), attribute));
    if (!created) {
        return nullptr;
    }
    created->SetValue(value);
    // Querying IPMUnknown adds a reference, and forget() hands that reference to the caller.
    // `created` releases the creation reference on return, so exactly one reference is left.
    return InterfacePtr<IPMUnknown>(created, IID_IPMUNKNOWN).forget();
}

// A new apply-attributes command with one attribute, the items and the options.
static ICommand* CreateApplyCommand(ClassID attribute, const GraphicAttributeValue& value,
                                    const UIDList* items, bool16 intoGroups, bool16 notify)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kApplyAttributesCmdBoss));
    InterfacePtr<IAttributeListData> data(command, UseDefaultIID());
    // AddAttribute gives the command data its own reference, so this smart pointer's reference can
    // be released on return while the attribute stays alive.
    InterfacePtr<IPMUnknown> created(CreateAttribute(attribute, value));
    // If any of the three is missing the result is null, and whatever was already made is released
    // by its smart pointer.
    if (!data || !created || !items) {
        return nullptr;
    }
    data->AddAttribute(created);
    data->SetOptions(intoGroups, notify);
    command->SetItemList(*items);
    // The command is not processed here. The caller owns the returned reference and decides when
    // to process it.
    return command.forget();
}

// IGraphicAttributeUtils (kGraphicAttributeUtilsImpl).
class GraphicAttributeUtils final : public CPMUnknown<IGraphicAttributeUtils> {
public:
    explicit GraphicAttributeUtils(IPMUnknown* boss) : CPMUnknown<IGraphicAttributeUtils>(boss) {}

    ICommand* CreateStrokeWeightCommand(PMReal weight, const UIDList* items, bool16 intoGroups,
                                        bool16 notify) override
    {
        GraphicAttributeValue value;
        // Only mReal counts for a real attribute. A negative or non-finite weight is not checked
        // here; the command rejects it when it runs.
        value.mReal = weight;
        return CreateApplyCommand(kStrokeWeightAttrBoss, value, items, intoGroups, notify);
    }
    ICommand* CreateFillSwatchCommand(UID swatch, const UIDList* items, bool16 intoGroups,
                                      bool16 notify) override
    {
        GraphicAttributeValue value;
        value.mSwatch = swatch;
        return CreateApplyCommand(kFillSwatchAttrBoss, value, items, intoGroups, notify);
    }
    ICommand* CreateNonprintingCommand(bool16 nonprinting, const UIDList* items, bool16 intoGroups,
                                       bool16 notify) override
    {
        GraphicAttributeValue value;
        // Normalised, so any nonzero bool16 is stored as kTrue.
        value.mBoolean = nonprinting ? kTrue : kFalse;
        return CreateApplyCommand(kNonprintingAttrBoss, value, items, intoGroups, notify);
    }
    IPMUnknown* CreateStrokeSwatchAttribute(UID swatch) override
    {
        GraphicAttributeValue value;
        value.mSwatch = swatch;
        // Only the attribute is made, no command, so a caller can gather it into a
        // GraphicAttributeList.
        return CreateAttribute(kStrokeSwatchAttrBoss, value);
    }
};

// IAttributeUtils (kAttributeUtilsImpl).
class AttributeUtils final : public CPMUnknown<IAttributeUtils> {
public:
    explicit AttributeUtils(IPMUnknown* boss) : CPMUnknown<IAttributeUtils>(boss) {}

    IPMUnknown* CreateOpacityAttribute(PMReal percent) override
    {
        GraphicAttributeValue value;
        value.mReal = percent;
        // The percent is not checked here. An opacity outside 0 to 100 fails only when an apply
        // command runs with it.
        return CreateAttribute(kOpacityAttrBoss, value);
    }
    ErrorCode ApplyAttributes(const GraphicAttributeList* attributes, const UIDList& items,
                              bool16 notify) override
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kApplyAttributesCmdBoss));
        InterfacePtr<IAttributeListData> data(command, UseDefaultIID());
        // With a null list nothing runs, and the command made so far is released without being
        // processed.
        if (!data || !attributes) {
            return kFailure;
        }
        // The copy holds its own references to the same attribute bosses, so the caller's list may
        // change or go away afterwards.
        data->SetAttributeList(*attributes);
        // Groups are never entered on this path: only the listed items themselves get the
        // attributes.
        data->SetOptions(kFalse, notify);
        command->SetItemList(items);
        // Unlike the Create methods, this one runs the command at once and returns the command's
        // result.
        return CmdUtils::ProcessCommand(command);
    }
};

HOST_REGISTER_IMPLEMENTATION(GraphicAttributeUtils, kGraphicAttributeUtilsImpl);
HOST_REGISTER_IMPLEMENTATION(AttributeUtils, kAttributeUtilsImpl);

}  // namespace host
