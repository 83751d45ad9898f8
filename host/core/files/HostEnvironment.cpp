/*
 * Keeps a stack of host environments through a static pointer to the innermost one: each
 * constructor pushes itself and each destructor pops back to the one it hid. The constructor also
 * sets HOME when the settings name a home folder, after remembering the earlier value, so the
 * destructor can put it back or unset it. The static look-ups answer from the innermost
 * environment, or from defaults built from HOME when none is live.
 */
#include "host/core/files/HostEnvironment.h"

#include "host/core/files/FileSystemCalls.h"

#include <cassert>
#include <cstdlib>

namespace host {

// The innermost live environment; each one remembers the one it hides.
static HostEnvironment* sActiveHostEnvironment = nullptr;

// The value is copied because a later setenv may replace the string getenv points to; nullopt
// rather than an empty string marks HOME as unset, so the destructor can unset it again.
static std::optional<std::string> findHome()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr) {
        return std::nullopt;
    }
    return std::string(home);
}

HostEnvironment::HostEnvironment(HostSettings settings)
    : mSettings(std::move(settings)),
      mStrings(mSettings.mLocale, mSettings.mPlatformEncoding),
      mPreviousHome(findHome()),
      mPrevious(sActiveHostEnvironment)
{
    // mPreviousHome was read in the initialiser list before this point, so the value restored
    // later is the one that held before this environment.
    if (!mSettings.mHomeFolder.empty()) {
        setenv("HOME", mSettings.mHomeFolder.c_str(), /*overwrite=*/1);
    }
    sActiveHostEnvironment = this;
}

HostEnvironment::~HostEnvironment()
{
    assert(sActiveHostEnvironment == this &&
           "host environments end in the reverse order of their start");
    sActiveHostEnvironment = mPrevious;
    // Only an environment that set HOME restores it; one with an empty home folder leaves HOME as
    // it is.
    if (mSettings.mHomeFolder.empty()) {
        return;
    }
    if (mPreviousHome) {
        setenv("HOME", mPreviousHome->c_str(), /*overwrite=*/1);
    } else {
        unsetenv("HOME");
    }
}

FileSystemCalls& HostEnvironment::GetFileSystemCalls() const
{
    return mFileSystemCalls != nullptr ? *mFileSystemCalls : FileSystemCalls::GetPOSIXCalls();
}

HostEnvironment* HostEnvironment::FindActive()
{
    return sActiveHostEnvironment;
}

HostSettings HostEnvironment::GetActiveSettings()
{
    if (sActiveHostEnvironment != nullptr) {
        return sActiveHostEnvironment->mSettings;
    }
    const std::optional<std::string> home = findHome();
    // With no environment the defaults are rebuilt from the current HOME on each call:
    // HOME=/home/u gives preferences "/home/u/.vlhost/preferences", and an unset HOME gives empty
    // folders.
    return home ? HostSettings::DefaultsUnder(*home) : HostSettings();
}

std::string HostEnvironment::GetActiveBootVolumeName()
{
    if (sActiveHostEnvironment != nullptr) {
        return sActiveHostEnvironment->mSettings.mBootVolumeName;
    }
    return HostPath::kDefaultBootVolume;
}

FileSystemCalls& ActiveFileSystemCalls()
{
    HostEnvironment* environment = HostEnvironment::FindActive();
    return environment != nullptr ? environment->GetFileSystemCalls()
                                  : FileSystemCalls::GetPOSIXCalls();
}

}  // namespace host
