#pragma once

#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <utility>

namespace TF {
class DataManager;
class FieldBase;
}  // namespace TF

// Messages of the difference model, broadcast on protocol IID_IVLDATADIFF through the session
// workspace's subject, with the model as the sender.
constexpr ClassID kVLDiffTargetChangedMessage{kVLPrefix + 0xBE};
constexpr ClassID kVLDiffSettingsChangedMessage{kVLPrefix + 0xBF};

// Data-to-data difference states (the high half 0x0001 marks the scale; separate from the
// document check's flags 1, 2, 4 and 8). A record or field set holds the OR of its own state and
// those of its descendants, so it may also hold 0x10006 (on both sides, with a descendant only
// in the source) or 0x10007.
constexpr uint32 kVLDiffDestinationOnly = 0x10001;  // only in the session data
constexpr uint32 kVLDiffSourceOnly = 0x10002;       // only in the comparison source
constexpr uint32 kVLDiffBoth = 0x10004;             // on both sides, equal
constexpr uint32 kVLDiffValueDiffers = 0x10007;     // a field whose values differ

// Values of the data-side option (the first option word) while the source mode is on.
constexpr uint32 kVLDiffShowBoth = 0;
constexpr uint32 kVLDiffShowSourceOnly = 1;
constexpr uint32 kVLDiffShowSessionOnly = 2;

// The difference model: the session's data (the destination) compared with a second data file
// of the same edition format (the comparison source). Session-wide, on the session workspace
// beside IvlDataRecordSetContena. A source mode of 0 means no comparison: the session's lists
// show their own data only and the model holds no states. The two option words are the
// data-side option (whose data the lists show) and the state-filter option (which records the
// record list shows by their state); the model only stores them.
//
// Messages go out synchronously inside the setter, after the new value is stored. No setter
// rebuilds the states: they are rebuilt when the source is loaded again, when the session data
// finishes a load while the mode is on, or by BuildDifference.
//
// The session data and this model use each other, each only through the other's interface on
// the session workspace: the session's lists merge the source's record sets and records, and the
// model compares the source with the session's record sets. That mutual use is inherent, so both
// interfaces live here in config/, and the model itself (VLDataDiff) in reports/.
class IVLDataDiff : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATADIFF;

    // The data-side option, then the state-filter option.
    using DiffOptions = std::pair<uint32, uint32>;

    // The source folder; clears the loaded flag; no message.
    virtual void SetDataFile(const IDFile& folder) = 0;
    virtual IDFile GetDataFile() const = 0;
    // The source file name inside the folder (always stored, also when equal); clears the
    // loaded flag and broadcasts kVLDiffTargetChangedMessage.
    virtual void SetTargetName(const PMString& name) = 0;
    virtual PMString GetTargetName() const = 0;
    // Broadcasts kVLDiffSettingsChangedMessage when the value changes; nothing otherwise.
    virtual void SetSourceMode(int16 mode) = 0;
    virtual int16 GetSourceMode() const = 0;
    // Broadcasts kVLDiffSettingsChangedMessage when either word changes; nothing otherwise.
    virtual void SetDiffOptions(const DiffOptions& options) = 0;
    virtual DiffOptions GetDiffOptions() const = 0;
    // The source's data manager, made on first use. While the loaded flag is clear it first
    // loads the source from folder and name (a missing name or an unreadable file leaves it
    // without data) and rebuilds the states. Never null; the model owns it.
    virtual TF::DataManager* GetDataManager() = 0;
    // Rebuilds the states from an empty map: nothing while the mode is 0; otherwise every
    // record, field set and field of the source in the record sets the session data lists.
    virtual void BuildDifference() = 0;
    // The state of a node of the session data (or of its managed twin, or of the source), by its
    // path with the selected record set's name as root; kVLDiffDestinationOnly when the model
    // has none for it, for null and when no record set is selected.
    virtual uint32 GetDifferenceState(const TF::FieldBase* node) const = 0;
};
