#include "host/core/files/HostEnvironment.h"

#include "host/core/files/FileSystemCalls.h"

#include <cassert>
#include <cstdlib>

namespace host {

// The innermost live environment; each one remembers the one it hides.
static HostEnvironment* sActive = nullptr;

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
      mPrevious(sActive)
{
    if (!mSettings.mHomeFolder.empty()) {
        setenv("HOME", mSettings.mHomeFolder.c_str(), /*overwrite=*/1);
    }
    sActive = this;
}

HostEnvironment::~HostEnvironment()
{
    assert(sActive == this && "host environments end in the reverse order of their start");
    sActive = mPrevious;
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
    return sActive;
}

HostSettings HostEnvironment::GetActiveSettings()
{
    if (sActive != nullptr) {
        return sActive->mSettings;
    }
    const std::optional<std::string> home = findHome();
    return home ? HostSettings::DefaultsUnder(*home) : HostSettings();
}

std::string HostEnvironment::GetActiveBootVolumeName()
{
    if (sActive != nullptr) {
        return sActive->mSettings.mBootVolumeName;
    }
    return HostPath::kDefaultBootVolume;
}

}  // namespace host
