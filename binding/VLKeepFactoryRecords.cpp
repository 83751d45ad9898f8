#include "binding/VLFactoryList.h"

// One declaration per registered implementation, in the implementation's namespace:
//     VL_DECLARE_FACTORY_RECORD(VLFormatDefDataImpl);
VL_DECLARE_FACTORY_RECORD(VLConfigDataImpl);
VL_DECLARE_FACTORY_RECORD(CDataRecordSetContena);
VL_DECLARE_FACTORY_RECORD(VLDataDiff);
VL_DECLARE_FACTORY_RECORD(VLFormatDefDataImpl);
VL_DECLARE_FACTORY_RECORD(SetFormatFileCmdImpl);
VL_DECLARE_FACTORY_RECORD(ChangeFldCdFlgCmd);
VL_DECLARE_FACTORY_RECORD(ChangeIgnFmtFldEdtFlgCmd);
VL_DECLARE_FACTORY_RECORD(VLIgnoreFieldMapData);
VL_DECLARE_FACTORY_RECORD(VLIgnoreFieldMapDataPersist);
VL_DECLARE_FACTORY_RECORD(VLSetNotDiffFieldCmd);
VL_DECLARE_FACTORY_RECORD(VLImportFileNotDiffFieldCmd);
VL_DECLARE_FACTORY_RECORD(VLIgnoreDataPersist);
VL_DECLARE_FACTORY_RECORD(SetIgnoreCmdData);
VL_DECLARE_FACTORY_RECORD(SetIgnoreDataCmd);
VL_DECLARE_FACTORY_RECORD(VLIgnoreDataUtils);
VL_DECLARE_FACTORY_RECORD(VLImgLstOptionData);
VL_DECLARE_FACTORY_RECORD(VLImgLstOptionDataPersist);
VL_DECLARE_FACTORY_RECORD(VLImageDataImpl);
VL_DECLARE_FACTORY_RECORD(VLImgEditAppLIstData);
VL_DECLARE_FACTORY_RECORD(SetImgLstPanelOptionCmd);
VL_DECLARE_FACTORY_RECORD(VLTmplFileListData);
VL_DECLARE_FACTORY_RECORD(VLTmplPlaceOptionDataImpl);
VL_DECLARE_FACTORY_RECORD(VLTmplPlaceOptionDataPersistImpl);
VL_DECLARE_FACTORY_RECORD(SetTmplFolderPathCmd);
VL_DECLARE_FACTORY_RECORD(ChangeTmplPreviewFlagCmd);
VL_DECLARE_FACTORY_RECORD(SetTmplPlaceOptionCmd);
VL_DECLARE_FACTORY_RECORD(CSetTmplPlaceToolOptionCmd);
VL_DECLARE_FACTORY_RECORD(VLDataField);
VL_DECLARE_FACTORY_RECORD(VLDataFieldPersist);
VL_DECLARE_FACTORY_RECORD(VLFieldMapData);
VL_DECLARE_FACTORY_RECORD(VLFieldMapDataPersist);
VL_DECLARE_FACTORY_RECORD(VLFormatMapData);
VL_DECLARE_FACTORY_RECORD(VLFormatMapDataPersist);
VL_DECLARE_FACTORY_RECORD(VLSetFieldMapCmd);
VL_DECLARE_FACTORY_RECORD(VLTmplFmtDefData);
VL_DECLARE_FACTORY_RECORD(VLTFDSetDeleteBlankItemFlgCmd);
VL_DECLARE_FACTORY_RECORD(VLTFDSetDeleteBlankLineFlgCmd);
VL_DECLARE_FACTORY_RECORD(VLTFDSetAutoAppendLFCmd);
VL_DECLARE_FACTORY_RECORD(VLTFDSetFrameResizeOptionCmd);
VL_DECLARE_FACTORY_RECORD(VLTFDSetImgScaleTypeCmd);
VL_DECLARE_FACTORY_RECORD(VLTFDSetImgPlaceIndexCmd);
VL_DECLARE_FACTORY_RECORD(VLTmplFmtDefCmds);
VL_DECLARE_FACTORY_RECORD(VLOversetOptionItemListImpl);
VL_DECLARE_FACTORY_RECORD(VLOversetOptionItemDataImpl);
VL_DECLARE_FACTORY_RECORD(vlAddOversetOptionItemCmd);
VL_DECLARE_FACTORY_RECORD(vlModifyOversetOptionItemCmd);
VL_DECLARE_FACTORY_RECORD(vlDeleteOversetOptionItemCmd);

// Nothing ever sets it: the references below only keep the records in a static link.
static volatile int16 sKeepFlag = 0;

void VLKeepFactoryRecords()
{
    if (sKeepFlag == 0) {
        return;
    }
    // One line per registered implementation:
    //     host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLFormatDefDataImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLConfigDataImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(CDataRecordSetContena));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLDataDiff));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLFormatDefDataImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(SetFormatFileCmdImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(ChangeFldCdFlgCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(ChangeIgnFmtFldEdtFlgCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLIgnoreFieldMapData));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLIgnoreFieldMapDataPersist));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLSetNotDiffFieldCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLImportFileNotDiffFieldCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLIgnoreDataPersist));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(SetIgnoreCmdData));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(SetIgnoreDataCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLIgnoreDataUtils));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLImgLstOptionData));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLImgLstOptionDataPersist));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLImageDataImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLImgEditAppLIstData));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(SetImgLstPanelOptionCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTmplFileListData));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTmplPlaceOptionDataImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTmplPlaceOptionDataPersistImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(SetTmplFolderPathCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(ChangeTmplPreviewFlagCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(SetTmplPlaceOptionCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(CSetTmplPlaceToolOptionCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLDataField));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLDataFieldPersist));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLFieldMapData));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLFieldMapDataPersist));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLFormatMapData));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLFormatMapDataPersist));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLSetFieldMapCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTmplFmtDefData));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTFDSetDeleteBlankItemFlgCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTFDSetDeleteBlankLineFlgCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTFDSetAutoAppendLFCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTFDSetFrameResizeOptionCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTFDSetImgScaleTypeCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTFDSetImgPlaceIndexCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLTmplFmtDefCmds));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLOversetOptionItemListImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(VLOversetOptionItemDataImpl));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(vlAddOversetOptionItemCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(vlModifyOversetOptionItemCmd));
    host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(vlDeleteOversetOptionItemCmd));
}
