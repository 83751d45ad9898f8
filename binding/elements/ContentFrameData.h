#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ReadInterface.h"

#include <optional>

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

// Calls `read` with the T of the frame that `self` reads through to: the T of the page item that
// holds the content of `self`'s element, when that is another object than `self`; false, without
// a call, when `self` answers its own values. A frame that never made its T is read as a fresh
// one on the frame (host::ReadInterface), without making it.
template <class T, class Read>
bool ReadThroughFrame(const T* self, Read&& read)
{
    const UIDRef frame = GetContentFrameOf(self);
    if (frame.GetDataBase() == nullptr) {
        return false;
    }
    bool called = false;
    (void)host::ReadInterface<T>(frame, [&](const T& data) {
        if (&data != self) {
            read(data);
            called = true;
        }
    });
    return called;
}

// A getter of `T` by the read-through rule: the value that the frame holding the element's
// content answers when `self`'s boss is such an element and the frame carries T; else `own`.
template <class T, class R, class V>
R ReadThroughContentFrame(const T* self, R (T::*getter)() const, const V& own)
{
    std::optional<R> framed;
    if (ReadThroughFrame(self, [&](const T& frame) { framed = (frame.*getter)(); })) {
        return *framed;
    }
    return own;
}
