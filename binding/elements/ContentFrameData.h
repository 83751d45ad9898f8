#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/QueryToRead.h"

class IPMUnknown;
class IIDXMLElement;

// The read-through rule of the data that data-field elements and their frames share (field map,
// format map, frame definition): an element whose content is placed answers the values of the
// page item that holds that content.

// The page item that holds the content of `element` (its content item, mapped by the XML
// utilities); UIDRef::gNull when the element has no content item or no database.
UIDRef GetContentFrame(const IIDXMLElement& element);

// The same for a boss that may be an element; UIDRef::gNull when it is none (a page item, a
// command boss).
UIDRef GetContentFrameOf(const IPMUnknown* boss);

// The T of the frame that `self` reads through to, to read from: the T of the page item that
// holds the content of `self`'s element, when that is another object than `self`; else null
// (`self` answers its own values). A frame that never made its T answers what a fresh one holds,
// without making it.
template <class T>
InterfacePtr<const T> QueryReadThroughFrame(const T* self)
{
    const UIDRef frame = GetContentFrameOf(self);
    if (frame.GetDataBase() == nullptr) {
        return InterfacePtr<const T>();
    }
    InterfacePtr<const T> data = host::QueryToRead<T>(frame);
    if (data.get() == self) {
        return InterfacePtr<const T>();
    }
    return data;
}

// A getter of `T` by the read-through rule: the value that the frame holding the element's
// content answers when `self`'s boss is such an element and the frame carries T; else `own`.
template <class T, class R, class V>
R ReadThroughContentFrame(const T* self, R (T::*getter)() const, const V& own)
{
    const InterfacePtr<const T> frame = QueryReadThroughFrame(self);
    if (frame) {
        return ((*frame).*getter)();
    }
    return own;
}
