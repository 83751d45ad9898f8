#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/Types.h"
#include "resources/VLID.h"

#include <vector>

namespace TF {
class FieldBase;
}

// The selection suite through which the plug-in works on whatever the user has selected: the
// host's selection manager hands it out from its abstract selection boss, which forwards to the
// concrete suites of the current selection. Only the operations the facade's value writer uses
// are declared so far; no boss carries an implementation yet, so a query for it answers nil.
class IvlSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLSUITE;

    // Whether the data objects can be applied to the selection.
    virtual bool16 CanApplyDataFields(const std::vector<TF::FieldBase*>* fields) const = 0;
    // Applies them (fitting the frames afterwards when `fitFrames`); the first failing code.
    [[nodiscard]] virtual ErrorCode ApplyDataFields(const std::vector<TF::FieldBase*>* fields,
                                                    bool16 fitFrames) = 0;
};
