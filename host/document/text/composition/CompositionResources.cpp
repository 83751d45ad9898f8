/*
 * Declares the composition area's classes and add-ins. They say which implementation answers each
 * interface on the text attribute bosses, the two command bosses, and the composed line and run
 * bosses. They also add interfaces to stories, frame columns and multi-column items.
 * HOST_REGISTER_AREA_RESOURCES registers the tables for the area.
 */
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The text attributes and composition area: attribute bosses, the attribute report, the apply
// command, the column-count command, the columns' text, the frame lists of stories and the composed lines.

static constexpr InterfaceEntry kTextAttributeInterfaces[] = {
    {IID_ITEXTATTRIBUTE, kTextAttributeImpl},
    {IID_ITEXTATTRREALNUMBER, kTextAttrRealNumberImpl},
};
// Each command boss carries its ICommand together with a data interface on the same boss.
static constexpr InterfaceEntry kApplyTextAttributesCmdInterfaces[] = {
    {IID_ICOMMAND, kApplyTextAttributesCmdImpl},
    {IID_IAPPLYATTRIBUTESCMDDATA, kApplyAttributesCmdDataImpl},
};
static constexpr InterfaceEntry kSetTextColumnsCmdInterfaces[] = {
    {IID_ICOMMAND, kSetTextColumnsCmdImpl},
    {IID_IINTDATA, kIntDataImpl},
};
// Both interfaces sit on one boss, so ComposedLineIterator can reach the run list from the line it
// has just created. kComposedRunBoss likewise pairs each run with its advances.
static constexpr InterfaceEntry kComposedLineInterfaces[] = {
    {IID_ICOMPOSEDLINE, kComposedLineImpl},
    {IID_IRUNLIST, kRunListImpl},
};
static constexpr InterfaceEntry kComposedRunInterfaces[] = {
    {IID_ICOMPOSEDRUN, kComposedRunImpl},
    {IID_IGLYPHADVANCES, kGlyphAdvancesImpl},
};
// Added to kTextStoryBoss, so ComposedLineStrand reaches the story's ITextModel through its own
// boss.
static constexpr InterfaceEntry kStoryCompositionInterfaces[] = {
    {IID_ITEXTATTRIBUTEREPORT, kTextAttributeReportImpl},
    {IID_IFRAMELIST, kFrameListImpl},
    {IID_IFRAMELISTCOMPOSER, kFrameListComposerImpl},
    {IID_ICOMPOSEDLINESTRAND, kComposedLineStrandImpl},
};
static constexpr InterfaceEntry kColumnTextInterfaces[] = {
    {IID_ITEXTCOLUMN, kTextColumnImpl},
};
static constexpr InterfaceEntry kColumnCountInterfaces[] = {
    {IID_ITEXTCOLUMNCOUNT, kTextColumnCountImpl},
};

// The six attribute bosses share one interface set; these are the bosses whose values Measure
// reads.
static constexpr ClassDefinition kCompositionClasses[] = {
    {kTextAttrPointSizeBoss, kInvalidClass, kTextAttributeInterfaces},
    {kTextAttrVerticalScaleBoss, kInvalidClass, kTextAttributeInterfaces},
    {kTextAttrTrackingBoss, kInvalidClass, kTextAttributeInterfaces},
    {kTextAttrHorizontalScaleBoss, kInvalidClass, kTextAttributeInterfaces},
    {kTextAttrAutoLeadingBoss, kInvalidClass, kTextAttributeInterfaces},
    {kTextAttrLeadingBoss, kInvalidClass, kTextAttributeInterfaces},
    {kApplyTextAttributesCmdBoss, kInvalidClass, kApplyTextAttributesCmdInterfaces},
    {kSetTextColumnsCmdBoss, kInvalidClass, kSetTextColumnsCmdInterfaces},
    {kComposedLineBoss, kInvalidClass, kComposedLineInterfaces},
    {kComposedRunBoss, kInvalidClass, kComposedRunInterfaces},
};
static constexpr AddInDefinition kCompositionAddIns[] = {
    {kTextStoryBoss, kStoryCompositionInterfaces},
    {kFrameColumnBoss, kColumnTextInterfaces},
    {kMultiColumnItemBoss, kColumnCountInterfaces},
};

static constexpr PluginResources kCompositionResources =
    PluginResources().Classes(kCompositionClasses).AddIns(kCompositionAddIns);

HOST_REGISTER_AREA_RESOURCES(Composition, kCompositionResources);

}  // namespace host
