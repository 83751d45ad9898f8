#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

#include <vector>

// Message of SetImgLstPanelOptionCmd on protocol IID_IIMAGELISTOPTIONDATA, broadcast through the
// subject of the command's first item (the session workspace), with the command as the sender.
constexpr ClassID kVLImgLstOptionChangedMessage{kVLPrefix + 0x83};

// Option bit: the image list shows only files whose path contains ".eps".
constexpr int32 kImgLstOptionEPSOnly = 0x1;

// Defaults of a new option set.
constexpr bool16 kDefaultShowThumbnails = kTrue;
constexpr PMReal kDefaultThumbnailSize = 64.0;
constexpr int32 kDefaultImgLstOptionBits = 0;
constexpr bool16 kDefaultUseDataFolder = kTrue;
constexpr bool16 kDefaultUseDocumentFolder = kFalse;

// How the image list panel shows images and where it looks for them: thumbnails on or off and
// their edge in pixels, the option bits (kImgLstOption...), and the image folders (the data
// folder, the front document's folder, further folders the user chose). The session workspace
// has the persistent implementation, which keeps the first three values across sessions and
// marks itself changed before it changes one of them; the folder settings start at their
// defaults with every workspace. The option command's boss has a plain one as its input.
// The setters take any value; nothing is checked.
class IImageListOptionData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IIMAGELISTOPTIONDATA;

    // SetShowThumbnails, SetThumbnailSize, SetOptionBits, in this order.
    virtual void SetOptions(bool16 showThumbnails, const PMReal& size, int32 bits) = 0;
    virtual void SetShowThumbnails(bool16 showThumbnails) = 0;
    virtual void SetThumbnailSize(const PMReal& size) = 0;
    // Sets (on) or clears (off) the bits of the mask, through GetOptionBits and SetOptionBits.
    virtual void SetOption(int32 mask, bool16 on) = 0;
    virtual void SetOptionBits(int32 bits) = 0;
    virtual bool16 GetShowThumbnails() const = 0;
    virtual PMReal GetThumbnailSize() const = 0;
    // True when one of the mask's bits is set.
    virtual bool16 IsOptionSet(int32 mask) const = 0;
    virtual int32 GetOptionBits() const = 0;
    virtual void SetUseDataFolder(bool16 use) = 0;
    virtual bool16 GetUseDataFolder() const = 0;
    virtual void SetUseDocumentFolder(bool16 use) = 0;
    virtual bool16 GetUseDocumentFolder() const = 0;
    // Replaces the whole list of further folders.
    virtual void SetFolderList(const std::vector<WideString>& folders) = 0;
    virtual std::vector<WideString> GetFolderList() const = 0;
};
