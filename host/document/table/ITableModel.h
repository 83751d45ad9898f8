#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/TableIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/UTF32TextChar.h"
#include "host/document/text/RangeData.h"

// A table in a story (on kTableBoss, persistent, in the story's database): R rows of C cells,
// no merged cells. The table lives in its story's text as one block of table characters owned
// by the table (ITextModel::GetTableAt): the anchor character, then each cell's text in row
// order, each followed by the character that ends it: kCellEnd inside a row, kRowEnd after a
// row's last cell, kTableEnd after the table's last cell. So cell texts are story text like any
// other: ranges, markers, elements and the text selection work inside them unchanged.
//
// Index p lies in a cell when the character before the cell's text (the anchor or the previous
// cell's end) < p <= the cell's end character; a caret there types into the cell. A table lies in
// no other table's cell. Deleting the anchor character deletes the table (StoryEdits.h).
//
// Look-ups answer -1, false or an empty range for what is not there (a cell out of range, a
// table whose story lost its block). The table's element, when tagged, is named by its XML
// reference data (IXMLReferenceData, nil until tagged); its children are one element per cell
// in row order, each over the cell's text.
class ITableModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLEMODEL;

    static constexpr UTF32TextChar kTableAnchor = 0xE0A0;
    static constexpr UTF32TextChar kCellEnd = 0xE0A1;
    static constexpr UTF32TextChar kRowEnd = 0xE0A2;
    static constexpr UTF32TextChar kTableEnd = 0xE0A3;

    // Whether a character is one of the four table characters.
    static bool IsTableCharacter(UTF32TextChar character)
    {
        return character >= kTableAnchor && character <= kTableEnd;
    }

    virtual int32 GetRowCount() const = 0;
    virtual int32 GetColumnCount() const = 0;
    // The story the table lies in.
    virtual UIDRef GetStory() const = 0;
    // The story index of the anchor character; -1 when the story holds none of the table.
    virtual int32 GetAnchorIndex() const = 0;
    // The text of a cell (rows and columns count from 0): from after the character before it
    // up to its end character, excluded. Markers of elements in the cell (its own element's
    // included) are part of it. An empty range (0, 0) outside the table.
    virtual RangeData GetCellRange(int32 row, int32 column) const = 0;
    // The cell that index p lies in (see above); false when it lies in none of the table's.
    virtual bool16 FindCell(int32 index, int32& row, int32& column) const = 0;

    // Host only: set once, when the table is made (or copied).
    virtual void Set(UID story, int32 rows, int32 columns) = 0;
};
