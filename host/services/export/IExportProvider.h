#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/PictureIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDFile;
class IDocument;
class PMString;

// The export interface (IID 0x16317) of a provider of the export-provider service (0x16303).
// Callers ask the providers in the registry's order whether they can export a format, and let
// the first that can export.
class IExportProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IEXPORTPROVIDER;

    // Whether the provider writes `format` (its own format name, compared exactly) for the
    // document; a null document is never exported.
    virtual bool16 CanExportThisFormat(IDocument* document, IPMUnknown* target,
                                       const PMString& format) = 0;
    // Writes the document to the file in that format. The file appears only when the whole
    // export succeeded (written under a temporary name, then renamed over the path); kFailure
    // leaves whatever stood at the path before. The target and the user-interface flags are
    // recorded (IExportLog), not used.
    virtual ErrorCode ExportToFile(const IDFile& file, IDocument* document, IPMUnknown* target,
                                   const PMString& format, int32 uiFlags) = 0;
};
