#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"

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

// The interface T of the frame that holds the content of the element `boss`; null when `boss`
// is no element, the element's content is held by no page item, or that item lacks T.
template <class T>
InterfacePtr<T> QueryContentFrameData(const IPMUnknown* boss)
{
    const UIDRef frame = GetContentFrameOf(boss);
    if (frame.GetDataBase() == nullptr) {
        return InterfacePtr<T>();
    }
    return InterfacePtr<T>(frame, UseDefaultIID());
}

// The T of the frame that `self` reads through to: that of QueryContentFrameData when it is
// another object than `self`; else null (`self` answers its own values).
template <class T>
InterfacePtr<T> QueryReadThroughFrame(const T* self)
{
    InterfacePtr<T> frame = QueryContentFrameData<T>(self);
    if (frame.get() == self) {
        return InterfacePtr<T>();
    }
    return frame;
}

// A getter of `T` by the read-through rule: the value that the frame holding the element's
// content answers when `self`'s boss is such an element and the frame carries T; else `own`.
template <class T, class R, class V>
R ReadThroughContentFrame(const T* self, R (T::*getter)() const, const V& own)
{
    InterfacePtr<T> frame = QueryReadThroughFrame(self);
    if (frame) {
        return ((*frame).*getter)();
    }
    return own;
}
