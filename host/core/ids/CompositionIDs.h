#pragma once

#include "host/core/base/TypedID.h"

// IDs of the text attributes and composition area (host/document/text/attributes and
// host/document/text/composition): attribute bosses and the attribute report, the command that
// applies attributes, the columns of text frames, the frame list and the composed lines. Numbers
// of the stand-in's own are 0x3C40 to 0x3C7F in every ID space; no number that the plug-in uses
// lies in that block.

// Text-attribute classes the plug-in names by number; each boss carries the attribute's real
// value in its stored unit (see attributes/TextAttributes.h).
constexpr ClassID kTextAttrPointSizeBoss{0x1B03};
constexpr ClassID kTextAttrVerticalScaleBoss{0x1B06};
constexpr ClassID kTextAttrTrackingBoss{0x1B0B};
constexpr ClassID kTextAttrHorizontalScaleBoss{0x1B15};
constexpr ClassID kTextAttrAutoLeadingBoss{0x1B1A};
constexpr ClassID kTextAttrLeadingBoss{0x1B1B};

// Strands of a story the plug-in names by number: the composed lines, and the character
// attributes that the apply command changes.
constexpr ClassID kComposedLinesStrandBoss{0x228};
constexpr ClassID kCharAttrStrandBoss{0x235};

// Interfaces the plug-in names by number.
// On attribute bosses: the attribute as an attribute lists take it (ITextAttribute).
constexpr PMIID IID_ITEXTATTRIBUTE{0x232};
// On stories: the attribute report over a range (ITextAttributeReport).
constexpr PMIID IID_ITEXTATTRIBUTEREPORT{0x233};
// On stories: recomposing the frame list (IFrameListComposer).
constexpr PMIID IID_IFRAMELISTCOMPOSER{0x241};
// On stories: the strand of composed lines (IComposedLineStrand).
constexpr PMIID IID_ICOMPOSEDLINESTRAND{0x247};
// On composed runs: their glyph advances (IGlyphAdvances).
constexpr PMIID IID_IGLYPHADVANCES{0x24E};
// On multi-column items: their number of columns (ITextColumnCount).
constexpr PMIID IID_ITEXTCOLUMNCOUNT{0x256};
// On composed lines: their runs (IRunList).
constexpr PMIID IID_IRUNLIST{0x2A9};
// On attribute bosses: the attribute's real value (ITextAttrRealNumber).
constexpr PMIID IID_ITEXTATTRREALNUMBER{0x1B06};
// On columns of text frames: the text they show (ITextColumn).
constexpr PMIID IID_ITEXTCOLUMN{0xCA13};

// Interfaces of the stand-in's own.
constexpr PMIID IID_IFRAMELIST{0x3C40};
constexpr PMIID IID_ICOMPOSEDLINE{0x3C41};
constexpr PMIID IID_ICOMPOSEDRUN{0x3C42};
constexpr PMIID IID_IAPPLYATTRIBUTESCMDDATA{0x3C43};

// Classes of the stand-in's own.
constexpr ClassID kApplyTextAttributesCmdBoss{0x3C40};
// What the line iterator answers (not persistent).
constexpr ClassID kComposedLineBoss{0x3C41};
constexpr ClassID kComposedRunBoss{0x3C42};
// Sets the number of columns of text frames (IIntData: the count).
constexpr ClassID kSetTextColumnsCmdBoss{0x3C43};

// Implementations.
constexpr ImplementationID kTextAttrRealNumberImpl{0x3C40};
constexpr ImplementationID kTextAttributeImpl{0x3C41};
constexpr ImplementationID kTextAttributeReportImpl{0x3C42};
constexpr ImplementationID kApplyAttributesCmdDataImpl{0x3C43};
constexpr ImplementationID kApplyTextAttributesCmdImpl{0x3C44};
constexpr ImplementationID kFrameListImpl{0x3C45};
constexpr ImplementationID kFrameListComposerImpl{0x3C46};
constexpr ImplementationID kTextColumnImpl{0x3C47};
constexpr ImplementationID kTextColumnCountImpl{0x3C48};
constexpr ImplementationID kComposedLineStrandImpl{0x3C49};
constexpr ImplementationID kComposedLineImpl{0x3C4A};
constexpr ImplementationID kRunListImpl{0x3C4B};
constexpr ImplementationID kComposedRunImpl{0x3C4C};
constexpr ImplementationID kGlyphAdvancesImpl{0x3C4D};
constexpr ImplementationID kSetTextColumnsCmdImpl{0x3C4E};
