#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/UTF32TextChar.h"
#include "host/core/strings/WideString.h"
#include "host/document/text/attributes/AttributeRuns.h"

#include <vector>

// The text of a story (on kTextStoryBoss, persistent): code points, one per index (a character
// outside the Basic Multilingual Plane is one character and one index), always ending in the
// end-of-story character kEndOfStory, which is counted in the length and never replaced.
//
// XML-marked text: an element over a range of the text occupies a zero-width marker character
// (kTextMarker) at each end, counted in indices and length; the model knows which element owns
// each marker (the first of an element's two markers is its start marker). Index p belongs to
// an element when its start marker < p <= its end marker.
//
// Tables (table/ITableModel.h): a table's characters (its anchor and its cells' end characters)
// are owned by the table the way markers are owned by their elements; they are no markers.
//
// The story names its thread: the text frames that show it, in order. Its attribute runs
// (AttributeRuns.h) cover every index; inserted text takes the attributes of the character
// before it, and text replacing a range those of the range's first character. Composition (composition/Composer.h) reads the text, the runs and the thread.
//
// Only the host's text commands and hooks change a story (the host-only functions), inside a
// command, so that every change is undone with it.
class ITextModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTMODEL;

    static constexpr UTF32TextChar kEndOfStory = U'\r';
    static constexpr UTF32TextChar kTextMarker = 0xFEFF;

    // Every index: text, markers and the end-of-story character.
    virtual int32 TotalLength() const = 0;
    // The code point at an index; 0 outside the story.
    virtual UTF32TextChar GetChar(int32 index) const = 0;
    // Up to `length` code points from `start`, markers included (clipped to the story).
    virtual WideString GetText(int32 start, int32 length) const = 0;
    // The element that owns the marker at an index; kInvalidUID for any other character.
    virtual UID GetMarkerElement(int32 index) const = 0;
    // The table that owns the table character at an index; kInvalidUID for any other character.
    virtual UID GetTableAt(int32 index) const = 0;
    // The index of an element's start or end marker; -1 when the story has no such marker.
    virtual int32 FindMarker(UID element, bool16 endMarker) const = 0;
    // The deepest text element that an index belongs to; kInvalidUID when none does.
    virtual UID GetElementHoldingIndex(int32 index) const = 0;

    // The story's thread: its text frames in order.
    virtual std::vector<UID> GetFrames() const = 0;

    // The story's attribute runs.
    virtual const AttributeRuns& GetAttributeRuns() const = 0;
    // A strand of the story as `interfaceID` (one reference for the caller): the strand of
    // composed lines (kComposedLinesStrandBoss) answers IComposedLineStrand; null otherwise.
    virtual IPMUnknown* QueryStrand(ClassID strand, PMIID interfaceID) const = 0;

    // The part of the story holding an index: a new non-persistent object (one reference for
    // the caller) whose XML reference data (IXMLReferenceData) names the deepest element that
    // the index belongs to, else the story's own element, else none. Null outside the story.
    virtual IPMUnknown* QueryStoryPart(int32 index) const = 0;

    // Host only (each records for undo the edit that reverts it, not the story). `markers` holds, per inserted code point,
    // the element whose marker it is (kInvalidUID for text); empty means plain text.
    virtual void InsertRaw(int32 index, const std::u32string& text,
                           const std::vector<UID>& markers) = 0;
    virtual void RemoveRaw(int32 start, int32 length) = 0;
    // Removes the text of [start, start + length) (clipped), keeping the markers and table
    // characters there, and puts `text` in at `start`, before those kept: what removing each
    // stretch of text from the back and then inserting does, hooks included, recorded as one
    // edit. The new text gets `attributes` when given, else those of the character before it.
    virtual void ReplaceTextRaw(int32 start, int32 length, const std::u32string& text,
                                const TextAttributes* attributes) = 0;
    // Renames the owner of a marker or table character (a copy's get the copy's UID).
    virtual void SetMarkerElement(int32 index, UID element) = 0;
    virtual void SetFrames(const std::vector<UID>& frames) = 0;
    // Sets `attributes` over `length` indices from `start` (clipped to the story).
    virtual void ApplyAttributesRaw(int32 start, int32 length,
                                    const TextAttributes& attributes) = 0;
    // Gives `length` indices from `start` exactly `attributes` (clipped to the story).
    virtual void SetAttributesRaw(int32 start, int32 length, const TextAttributes& attributes) = 0;
};
