#pragma once

#include "config/NotDiffListFile.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

#include <string>

// Change messages on protocol IID_IVLIGNOREFIELDMAPDATA, broadcast by the two commands through
// the subject of their first item (the session workspace), with the command as the sender.
constexpr ClassID kVLNotDiffFieldChangedMessage{kVLPrefix + 0x2B};
constexpr ClassID kVLNotDiffFileImportedMessage{kVLPrefix + 0x2C};

// The not-difference field map of the session (IID_IVLIGNOREFIELDMAPDATA on the session
// workspace): format entry id to flag; a flagged field is left out when the document is compared
// with the data. The workspace's implementation starts from the default list of the plug-in
// resources folder, is saved with the workspace (flagged ids only) and marks itself changed
// before each change, so the host's undo reverts the commands that change it.
class IVLIgnoreFieldMapData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLIGNOREFIELDMAPDATA;

    virtual NotDiffMap GetNotDiffMap() const = 0;
    // Replaces the whole map (the persistent implementation calls PreDirty every time).
    virtual void SetNotDiffMap(const NotDiffMap& map) = 0;
    // Sets the field's flag, adding the entry; nothing at all when the flag has that value
    // already (an absent entry counts as false).
    virtual void SetNotDiffFlag(const std::string& fieldId, bool flag) = 0;
    virtual bool16 GetNotDiffFlag(const std::string& fieldId) const = 0;
    virtual bool IsNotDiffField(const std::string& fieldId) const = 0;
    // False when the default list gave at least one id when the map was made.
    virtual bool16 IsEditable() const = 0;
    // Replaces the whole map with the ids of the list file at the UTF-8 path. A file that cannot
    // be opened or lacks the header is refused: the map stays as it is, the reason goes to the
    // trace log, and the answer is kFailure.
    [[nodiscard]] virtual ErrorCode LoadNotDiffConfigFile(const std::string& path) = 0;
    // Writes the list file of the flagged ids that the forms of IFormatDefData (on the same boss)
    // contain, form by form in the forms' flattened order, through the host's whole-file writer.
    // False, with the reason in `error` (naming the file) and in the trace log, when nothing
    // could be written: without IFormatDefData, or when the file cannot be written (a missing
    // folder, no permission, a full disk: the file there before stays as it was), so the caller
    // can tell the user.
    [[nodiscard]] virtual bool WriteNotDiffConfigFile(const std::string& path,
                                                      std::string& error) const = 0;
};
