#pragma once

// The host's wait cursor, shown while a WaitCursor lives (nested ones show it once): what a
// user sees while something slow runs, such as an import preview being drawn. Headless, the
// host only records it in the session's IPictureServiceLog; without a running host it does
// nothing.
namespace host {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool mShown = false;
};

}  // namespace host
