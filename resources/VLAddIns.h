#pragma once

#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "resources/VLID.h"

// Interfaces the plug-in adds to host classes.

// The session workspace: the plug-in's session-wide data.
inline constexpr InterfaceEntry kVLSessionWorkspaceInterfaces[] = {
    {IID_ICONFIGDATA, kVLConfigDataImpl},
    {IID_IVLDATARECORDSETCONTENA, kCDataRecordSetContenaImpl},
    {IID_IVLDATADIFF, kVLDataDiffImpl},
    // After IConfigData: the not-difference map reads its default list from the configured
    // resources folder when it is made.
    {IID_IFORMATDEFDATA, kVLFormatDefDataImpl},
    {IID_IVLIGNOREFIELDMAPDATA, kVLIgnoreFieldMapDataPersistImpl},
    {IID_IIMAGELISTOPTIONDATA, kVLImgLstOptionDataPersistImpl},
    {IID_IVLIMAGEDATA, kVLImageDataImpl},
    {IID_ITMPLFILELISTDATA, kVLTmplFileListDataImpl},
    {IID_IVLTMPLPLACEOPTIONDATA, kVLTmplPlaceOptionDataPersistImpl},
};

// A document's workspace: the plug-in's document-wide data.
inline constexpr InterfaceEntry kVLDocWorkspaceInterfaces[] = {
    {IID_IVLIGNOREDATA, kVLIgnoreDataPersistImpl},
};

// The utils boss: the plug-in's services, and the caches the session keeps of its documents.
inline constexpr InterfaceEntry kVLUtilsInterfaces[] = {
    {IID_IVLIGNOREDATAUTILS, kVLIgnoreDataUtilsImpl},
    {IID_IVLTMPLFMTDEFCMDS, kVLTmplFmtDefCmdsImpl},
    {IID_IVLFACADE, kvlFacadeImpl},
    {IID_IVLDATAFIELDCOMMANDS, kVLDataFieldCommandsImpl},
    {IID_IVLDATAFIELDUTILS, kVLDataFieldUtilsImpl},
    {IID_IVLDATAFIELDELEMENTINDEXKEEPER, kVLDataFieldElementIndexKeeperImpl},
    {IID_IVLMODELUTILS, kCvlModelUtilsImpl},
    {IID_IVLTMPLFILEFACADE, kCTmplFileFacadeImpl},
};

// Every document: the observer that takes data-field elements out of the structure when host
// commands act on their page items (attached by the document responder).
inline constexpr InterfaceEntry kVLDocumentInterfaces[] = {
    {IID_IVLDOCOBSERVER, kVLDocObserverImpl},
};

// Every XML element: what a data-field element keeps (its field map, format map and frame
// definition; the getters read through to the frame that holds the element's content).
inline constexpr InterfaceEntry kVLXMLElementInterfaces[] = {
    {IID_IVLFIELDMAPDATA, kVLFieldMapDataPersistImpl},
    {IID_IVLFORMATMAPDATA, kVLFormatMapDataPersistImpl},
    {IID_IVLTMPLFMTDEFDATA, kVLTmplFmtDefDataImpl},
};

// Every page item: the frame's copies of its data field's maps and frame definition, and its
// overset options.
inline constexpr InterfaceEntry kVLPageItemInterfaces[] = {
    {IID_IVLFIELDMAPDATA, kVLFieldMapDataPersistImpl},
    {IID_IVLFORMATMAPDATA, kVLFormatMapDataPersistImpl},
    {IID_IVLTMPLFMTDEFDATA, kVLTmplFmtDefDataImpl},
    {IID_IVLOVERSETOPTIONITEMLIST, kVLOversetOptionItemListImpl},
};

// The selection bosses: the abstract suites on the abstract selection boss, the concrete ones
// on the boss of each kind of selection (page items, text, nothing).
inline constexpr InterfaceEntry kVLAbstractSelectionInterfaces[] = {
    {IID_IVLSUITE, kvlSuiteASBImpl},
    {IID_IVLTMPLFMTDEFSUITE, kVLTmplFmtDefSuiteASBImpl},
};
inline constexpr InterfaceEntry kVLLayoutSelectionInterfaces[] = {
    {IID_IVLSUITE, kvlSuiteLayoutCSBImpl},
    {IID_IVLTMPLFMTDEFSUITE, kVLTmplFmtDefSuiteCSBImpl},
};
inline constexpr InterfaceEntry kVLTextSelectionInterfaces[] = {
    {IID_IVLSUITE, kvlSuiteTextCSBImpl},
    {IID_IVLTMPLFMTDEFSUITE, kVLTmplFmtDefSuiteCSBImpl},
};
inline constexpr InterfaceEntry kVLDefaultsSelectionInterfaces[] = {
    {IID_IVLSUITE, kvlSuiteDefaultsCSBImpl},
};

// Layout frames: the layout-frame number on every page item, the manager on the utils boss.
inline constexpr InterfaceEntry kVLLayoutFramePageItemInterfaces[] = {
    {IID_ILAYOUTFRAMEDATA, kLayoutFrameDataImpl},
};
inline constexpr InterfaceEntry kVLLayoutFrameUtilsInterfaces[] = {
    {IID_ILAYOUTFRAMEMANAGER, kLayoutFrameManagerImpl},
};
inline constexpr AddInDefinition kVLAddIns[] = {
    {kSessionWorkspaceBoss, kVLSessionWorkspaceInterfaces},
    {kDocWorkspaceBoss, kVLDocWorkspaceInterfaces},
    {kDocBoss, kVLDocumentInterfaces},
    {kUtilsBoss, kVLUtilsInterfaces},
    {kXMLElementBoss, kVLXMLElementInterfaces},
    {kPageItemBoss, kVLPageItemInterfaces},
    {kAbstractSelectionBoss, kVLAbstractSelectionInterfaces},
    {kLayoutSelectionBoss, kVLLayoutSelectionInterfaces},
    {kTextSelectionBoss, kVLTextSelectionInterfaces},
    {kDefaultsSelectionBoss, kVLDefaultsSelectionInterfaces},
    {kPageItemBoss, kVLLayoutFramePageItemInterfaces},
    {kUtilsBoss, kVLLayoutFrameUtilsInterfaces},
};
