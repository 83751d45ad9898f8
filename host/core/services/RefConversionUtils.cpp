/*
 * Records each reference-conversion request and answers a value a test sets, so tests can check
 * what converters asked for.
 */
#include "host/core/services/IRefConversionUtils.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's IRefConversionUtils (kRefConversionUtilsImpl on kUtilsBoss).
class RefConversionUtils final : public CPMUnknown<IRefConversionUtils> {
public:
    explicit RefConversionUtils(IPMUnknown* boss) : CPMUnknown<IRefConversionUtils>(boss) {}

    int64 ConvertReference(const UIDRef& reference, int32 from, int32 to) override
    {
        // Calls are appended in order, duplicates included, and the list is never cleared.
        mCalls.push_back({reference, from, to});
        return mAnswer;
    }
    void SetAnswer(int64 answer) override { mAnswer = answer; }
    const std::vector<Call>& GetCalls() const override { return mCalls; }

private:
    // Zero until SetAnswer is called.
    int64 mAnswer = 0;
    std::vector<Call> mCalls;
};

HOST_REGISTER_IMPLEMENTATION(RefConversionUtils, kRefConversionUtilsImpl);

}  // namespace host
