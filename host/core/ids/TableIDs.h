#pragma once

#include "host/core/base/TypedID.h"

// IDs of the tables area (host/document/table): tables in stories, the table target of a text
// selection, and the table commands. Numbers of the stand-in's own are 0x3CF0 to 0x3CFF in every
// ID space; no number that the plug-in uses lies in that block.

// Interfaces the plug-in names by number.
// On a table: its rows, columns and cells (ITableModel).
constexpr PMIID IID_ITABLEMODEL{0xB606};
// On the text selection boss: the table around the selected text (ITableTarget).
constexpr PMIID IID_ITABLETARGET{0xB617};

// Interfaces of the stand-in's own.
constexpr PMIID IID_ITABLECMDDATA{0x3CF0};

// Classes of the stand-in's own.
constexpr ClassID kTableBoss{0x3CF0};
constexpr ClassID kInsertTableCmdBoss{0x3CF1};
constexpr ClassID kTagTableCmdBoss{0x3CF2};

// Implementations.
constexpr ImplementationID kTableModelImpl{0x3CF0};
constexpr ImplementationID kTableCmdDataImpl{0x3CF1};
constexpr ImplementationID kInsertTableCmdImpl{0x3CF2};
constexpr ImplementationID kTagTableCmdImpl{0x3CF3};
constexpr ImplementationID kTableTargetImpl{0x3CF4};
