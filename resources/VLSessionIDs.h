#pragma once

#include "resources/VLPrefix.h"

// The plug-in's IDs of the session workspace: the configuration, the session data, the difference
// model, the format definition, the not-difference map, the ignore status and the output package.

// The plug-in configuration on the session workspace (IConfigData, VLConfigDataImpl).
constexpr PMIID IID_ICONFIGDATA{kVLPrefix + 0x1C};
constexpr ImplementationID kVLConfigDataImpl{kVLPrefix + 0x22};

// The session's current data on the session workspace (IvlDataRecordSetContena,
// CDataRecordSetContena); the interface ID is also the protocol of its change messages.
constexpr PMIID IID_IVLDATARECORDSETCONTENA{kVLPrefix + 0x3C};
constexpr ImplementationID kCDataRecordSetContenaImpl{kVLPrefix + 0x3C};

// The difference model on the session workspace (IVLDataDiff, VLDataDiff); the interface ID is
// also the protocol of its change messages.
constexpr PMIID IID_IVLDATADIFF{kVLPrefix + 0xBF};
constexpr ImplementationID kVLDataDiffImpl{kVLPrefix + 0xC1};

// The output package operation on the utils boss (IvlModelUtils, CvlModelUtils).
constexpr PMIID IID_IVLMODELUTILS{kVLPrefix + 0x27};
constexpr ImplementationID kCvlModelUtilsImpl{kVLPrefix + 0x27};

// The format definition data on the session workspace (IFormatDefData, VLFormatDefDataImpl); the
// interface ID is also the protocol of its change messages. Its commands: set the format file,
// toggle the field-code flag, toggle the ignore-format-field-edit flag.
constexpr PMIID IID_IFORMATDEFDATA{kVLPrefix + 0x28};
constexpr ImplementationID kVLFormatDefDataImpl{kVLPrefix + 0x2B};
constexpr ImplementationID kSetFormatFileCmdImpl{kVLPrefix + 0x2A};
constexpr ImplementationID kChangeFldCdFlgCmdImpl{kVLPrefix + 0x32};
constexpr ImplementationID kChangeIgnFmtFldEdtFlgCmdImpl{kVLPrefix + 0x35};
constexpr ClassID kVLSetFormatFileCmdBoss{kVLPrefix + 0x2C};
constexpr ClassID kVLChangeFldCdFlgCmdBoss{kVLPrefix + 0x2D};
constexpr ClassID kVLChangeIgnFmtFldEdtFlgCmdBoss{kVLPrefix + 0x2F};

// The not-difference field map on the session workspace (IVLIgnoreFieldMapData; the workspace
// has the persistent implementation); the interface ID is also the protocol of its commands'
// messages. Its commands: set one field's flag, import a list file.
constexpr PMIID IID_IVLIGNOREFIELDMAPDATA{kVLPrefix + 0x2D};
constexpr ImplementationID kVLIgnoreFieldMapDataImpl{kVLPrefix + 0x34};
constexpr ImplementationID kVLIgnoreFieldMapDataPersistImpl{kVLPrefix + 0x37};
constexpr ImplementationID kVLSetNotDiffFieldCmdImpl{kVLPrefix + 0x36};
constexpr ImplementationID kVLImportFileNotDiffFieldCmdImpl{kVLPrefix + 0x38};
constexpr ClassID kVLSetNotDiffFieldCmdBoss{kVLPrefix + 0x30};
constexpr ClassID kVLImportFileNotDiffFieldCmdBoss{kVLPrefix + 0x31};

// The ignore-status text on each document's workspace (IVLIgnoreData, VLIgnoreDataPersist), the
// command that stores it (its data ISetIgnoreCmdData, whose interface number is ours) and the
// ignore-data service on the utils boss (IvlIgnoreDataUtils, VLIgnoreDataUtils).
constexpr PMIID IID_IVLIGNOREDATA{kVLPrefix + 0x1E};
constexpr PMIID IID_IVLIGNOREDATAUTILS{kVLPrefix + 0x1F};
constexpr PMIID IID_ISETIGNORECMDDATA{kVLPrefix + 0x24};
constexpr ImplementationID kVLIgnoreDataPersistImpl{kVLPrefix + 0x23};
constexpr ImplementationID kSetIgnoreCmdDataImpl{kVLPrefix + 0x24};
constexpr ImplementationID kSetIgnoreDataCmdImpl{kVLPrefix + 0x25};
constexpr ImplementationID kVLIgnoreDataUtilsImpl{kVLPrefix + 0x26};
constexpr ClassID kVLSetIgnoreDataCmdBoss{kVLPrefix + 0x1C};
