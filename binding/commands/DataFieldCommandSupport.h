#pragma once

#include "binding/elements/ContentFrameData.h"
#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ReadInterface.h"
#include "host/document/xml/IIDXMLElement.h"

class ICommand;

// What the commands on data-field elements share: the element named by the command's
// IVLDataField, the same change on the element and on the frame that holds its content, and
// the announcement to the observers of the document of the command's items.

// The element of the command's IVLDataField; null when the command has no link, the reference
// has no database, the database has no object under its UID, or the UID names no element.
InterfacePtr<IIDXMLElement> QueryLinkedElement(const ICommand& command);

// Calls `set` with the element's T, then, when `alsoFrame`, with the T of the page item that
// holds the element's content. An element without T is left alone, and so is its frame.
template <class T, class Set>
void SetOnElementAndFrame(const IIDXMLElement& element, bool alsoFrame, Set&& set)
{
    InterfacePtr<T> own(&element, UseDefaultIID());
    if (!own) {
        return;
    }
    set(*own);
    if (!alsoFrame) {
        return;
    }
    const UIDRef frame = GetContentFrame(element);
    if (frame.GetDataBase() == nullptr) {
        return;
    }
    InterfacePtr<T> frameData(frame, UseDefaultIID());
    if (frameData) {
        set(*frameData);
    }
}

// Whether `holds` is true of the element's own T and, when a frame holds the element's content,
// of the frame's T, each made: SetOnElementAndFrame with the same values would then change
// nothing, and the command that calls it is not needed. False for an element that cannot be
// instantiated.
template <class T, class Holds>
bool ElementAndFrameHold(const XMLReference& element, Holds&& holds)
{
    InterfacePtr<IIDXMLElement> instance(element.Instantiate());
    bool held = false;
    if (!instance ||
        !host::ReadMadeInterface<T>(instance.get(), [&](const T& own) { held = holds(own); }) ||
        !held) {
        return false;
    }
    const UIDRef frame = GetContentFrame(*instance);
    if (frame.GetDataBase() == nullptr) {
        return true;
    }
    const InterfacePtr<IPMUnknown> frameObject(frame, IID_IPMUNKNOWN);
    held = false;
    return host::ReadMadeInterface<T>(frameObject.get(),
                                      [&](const T& framed) { held = holds(framed); }) &&
           held;
}

// Broadcasts `message` on `protocol` to the observers of the document that holds the command's
// items, through the document-notification utility, sent by the command.
void NotifyDocumentOfCommand(const ICommand& command, ClassID message, PMIID protocol);
