/*
 * Holds the session's scrap by value, along with a countdown of pastes set up to fail; the scrap
 * suite reads, writes and consumes both through this interface.
 */
#include "host/selection/IClipboardController.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/selection/Scrap.h"

namespace host {

// The host's IClipboardController (kClipboardControllerImpl on kSessionBoss): the scrap lives
// as long as the session.
class ClipboardController final : public CPMUnknown<IClipboardController> {
public:
    explicit ClipboardController(IPMUnknown* boss) : CPMUnknown<IClipboardController>(boss) {}

    bool16 HasContent() const override { return mScrap.IsEmpty() ? kFalse : kTrue; }
    // Counts the scrap's top-level items.
    int32 GetItemCount() const override { return static_cast<int32>(mScrap.mItems.size()); }
    // Resets the scrap to a default-constructed, empty one.
    void Clear() override { mScrap = ScrapContent(); }

    const ScrapContent& GetScrap() const override { return mScrap; }
    void SetScrap(const ScrapContent& scrap) override { mScrap = scrap; }

    // Negative counts are treated as 0.
    void FailNextPastes(int32 count) override { mFailingPastes = count > 0 ? count : 0; }
    // Each true answer uses up one failure: after FailNextPastes(2), two calls answer true and the
    // next one answers false.
    bool TakePasteFailure() override
    {
        if (mFailingPastes == 0) {
            return false;
        }
        --mFailingPastes;
        return true;
    }

private:
    ScrapContent mScrap;
    int32 mFailingPastes = 0;
};

HOST_REGISTER_IMPLEMENTATION(ClipboardController, kClipboardControllerImpl);

}  // namespace host
