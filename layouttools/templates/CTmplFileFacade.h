#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "panels/layout/IvlTmplFileFacade.h"

// The template facade (kCTmplFileFacadeImpl on the utils boss): placing at a point, the
// template of a record and the option commands here; fitting and pasting into a layout frame in
// CTmplFileFacadeFrames.cpp.
class CTmplFileFacade : public CPMUnknown<IvlTmplFileFacade> {
public:
    explicit CTmplFileFacade(IPMUnknown* boss) : CPMUnknown<IvlTmplFileFacade>(boss) {}

    bool16 HasSelectedTemplate() override;
    ErrorCode PlaceTemplateAtPoint(const UIDRef& target, const PMPoint& point,
                                   const std::string& path) override;
    ErrorCode FitSelectionToFrame(const PMRect& frame) override;
    ErrorCode PasteIntoFrame(const PMRect& frame, bool16 paste, IControlView* view) override;
    int32 GetToolOption() override;
    ErrorCode SetToolOption(int32 referencePoint) override;
    ErrorCode SetTemplateFolder(const PMString& folder) override;
    ErrorCode SetPlaceOptionFlags(int32& flags) override;
    IDFile GetTemplateFileForRecord(TemplateDefGlobals* globals,
                                    const TF::FieldSet* record) override;

    // The selected template file of the workspace's list data; empty without it.
    static IDFile GetSelectedTemplate();
    // The place flags of the workspace's place options; 0 without them.
    static int32 GetPlaceFlags();

private:
    ErrorCode PlaceTemplateFile(const IDFile& file, const PMPoint& point);
};
