#pragma once

#include "host/core/IPMUnknown.h"
#include "host/files/IDFile.h"
#include "host/strings/PMString.h"
#include "resources/VLID.h"

#include <utility>

namespace TF {
class DataManager;
class FieldBase;
}  // namespace TF

// Messages of the difference model, broadcast on protocol IID_IVLDATADIFF through the session
// workspace's subject.
constexpr ClassID kVLDiffTargetChangedMessage{kVLPrefix + 0xBE};
constexpr ClassID kVLDiffSettingsChangedMessage{kVLPrefix + 0xBF};

// Data-to-data difference states.
constexpr uint32 kVLDiffDestinationOnly = 0x10001;  // only in the session data
constexpr uint32 kVLDiffSourceOnly = 0x10002;       // only in the comparison source
constexpr uint32 kVLDiffBoth = 0x10004;             // on both sides, equal
constexpr uint32 kVLDiffValueDiffers = 0x10007;

// Values of the data-side option (the first option word) while the source mode is on.
constexpr uint32 kVLDiffShowBoth = 0;
constexpr uint32 kVLDiffShowSourceOnly = 1;
constexpr uint32 kVLDiffShowSessionOnly = 2;

// The difference model: the session's data compared with a second data file (the comparison
// source) of the same edition format. Session-wide, on the session workspace beside
// IvlDataRecordSetContena. A source mode of 0 means no comparison: the session's lists show their
// own data only. The two option words are the data-side option (whose data the lists show) and
// the state-filter option (which records the record list shows by their state).
class IVLDataDiff : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATADIFF;

    // The data-side option, then the state-filter option.
    using DiffOptions = std::pair<uint32, uint32>;

    // The source folder; clears the loaded flag; no message.
    virtual void SetDataFile(const IDFile& folder) = 0;
    virtual IDFile GetDataFile() const = 0;
    // The source file name inside the folder (always stored); clears the loaded flag and
    // broadcasts kVLDiffTargetChangedMessage.
    virtual void SetTargetName(const PMString& name) = 0;
    virtual PMString GetTargetName() const = 0;
    // Broadcast kVLDiffSettingsChangedMessage when the value changes.
    virtual void SetSourceMode(int16 mode) = 0;
    virtual int16 GetSourceMode() const = 0;
    virtual void SetDiffOptions(const DiffOptions& options) = 0;
    virtual DiffOptions GetDiffOptions() const = 0;
    // The source's data manager, made on first use and loaded from folder and name when they
    // changed; never null. The model owns it.
    virtual TF::DataManager* GetDataManager() = 0;
    // Rebuilds the difference between the session data and the source.
    virtual void BuildDifference() = 0;
    // The state of a node of the session data (a record by its path with the record set's name
    // as root); kVLDiffDestinationOnly when the model has none for it.
    virtual uint32 GetDifferenceState(const TF::FieldBase* node) const = 0;
};
