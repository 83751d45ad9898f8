#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <string>
#include <vector>

namespace TF {
class Format;
class FormatBase;
class FormatInfo;
}  // namespace TF

// Change messages on protocol IID_IFORMATDEFDATA, broadcast by the commands through the
// subject of their first item (the session workspace), with the command as the sender.
constexpr ClassID kVLFormatFileChangedMessage{kVLPrefix + 0x28};
constexpr ClassID kVLFldCdFlagChangedMessage{kVLPrefix + 0x29};
constexpr ClassID kVLIgnFmtFldEdtFlagChangedMessage{kVLPrefix + 0x2A};

// The form id of the sale information form, which the form list leaves out.
inline constexpr const char* kSaleInfoFormId = "SALINF";

// Which forms and fields the current data has, on the session workspace (IID_IFORMATDEFDATA).
// The format source is the session data's data manager when its current data has a
// "format-def"; otherwise the format file the user chose, loaded into a data manager of this
// object's own on first need (and again after the path is set, even to the same text). A missing
// or unloadable format file gives no forms; look-ups that find nothing answer null.
//
// Forms and entries belong to the data manager that holds them and stay valid until it reloads
// or the path changes. Of the state, only the field-code flag is persistent; the path, the
// current form name and the ignore-format-field-edit flag start empty or false with every
// workspace.
class IFormatDefData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFORMATDEFDATA;

    // Stores the path and drops the own data manager; no PreDirty, no message.
    virtual void SetFormatFilePath(const PMString& path) = 0;
    virtual PMString GetFormatFilePath() const = 0;
    // The forms of the format source in id order, without "SALINF".
    virtual std::vector<TF::FormatInfo*> GetFormatList() = 0;
    // The form at that index of GetFormatList; null outside the list.
    virtual TF::FormatInfo* GetFormatAt(int32 index) = 0;
    // The form with that id ("SALINF" included), or null.
    virtual TF::FormatInfo* FindFormat(const std::string& formId) = 0;
    // The index in GetFormatList of the first form with the given form's id; 0 when none
    // matches, -1 only for a null form.
    virtual int32 IndexOfFormat(const TF::FormatBase* form) = 0;
    // Stores the current form name; no PreDirty, no message.
    virtual void SetFormatDefName(const PMString& formId) = 0;
    // The current form after LoadFormatFile's check of its name; null when the name is empty.
    virtual TF::FormatInfo* FindFormatByName() = 0;
    // The index of the current form in GetFormatList; an empty or unknown current form name
    // becomes the first form's id (and gives 0). 0 and no change without forms.
    virtual int32 LoadFormatFile() = 0;
    // PreDirty first when the value changes; nothing when it is the same.
    virtual void SetFldCdFlag(bool16 flag) = 0;
    virtual bool16 GetFldCdFlag() const = 0;
    // The field entry ("field") that describes the data field at that node path, or null.
    virtual TF::Format* FindFormatOfField(const PMString& nodePath) = 0;
    // The image-field entries ("image-id", else "image", exactly "true") of the form of the
    // first of the session data's records, in the form's flattened order.
    virtual std::vector<TF::Format*> GetFormatFields() = 0;
    // PreDirty first when the value changes; nothing when it is the same.
    virtual void SetIgnFmtFldEdtFlag(bool16 flag) = 0;
    virtual bool16 GetIgnFmtFldEdtFlag() const = 0;
};
