#pragma once

#include "host/core/files/HostSettings.h"
#include "host/core/files/WriteOutcomes.h"
#include "host/core/strings/StringEnvironment.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

class FileSystemCalls;

// The settings of a running host, in force while it lives. The session owns one for its
// lifetime; constructing it makes it the active environment (path conversions, host folders,
// translation and the platform encoding follow it) and, when the settings name a home folder,
// sets HOME to it. Destroying it restores HOME and the environment before it, so environments
// nest like scopes and must end in the reverse order of their start.
//
// Without an active environment, HostSettings::DefaultsUnder($HOME) apply (no folder at all
// when HOME is unset), with no string tables.
class HostEnvironment {
public:
    explicit HostEnvironment(HostSettings settings);
    HostEnvironment(const HostEnvironment&) = delete;
    HostEnvironment& operator=(const HostEnvironment&) = delete;
    ~HostEnvironment();

    static HostEnvironment* FindActive();
    // The active environment's settings, or the defaults above.
    static HostSettings GetActiveSettings();
    // The active boot volume name, or HostPath::kDefaultBootVolume.
    static std::string GetActiveBootVolumeName();

    const HostSettings& GetSettings() const { return mSettings; }
    StringEnvironment& GetStrings() { return mStrings; }
    // The calls whole files are written through: the POSIX calls unless a test has put others
    // in place (borrowed; null puts the POSIX calls back).
    FileSystemCalls& GetFileSystemCalls() const;
    void SetFileSystemCalls(FileSystemCalls* calls) { mFileSystemCalls = calls; }
    // What became of each file written while this environment is active.
    WriteOutcomes& GetWriteOutcomes() { return mWriteOutcomes; }
    // The configuration files a plug-in could not run with (see RefusedConfigurations.h), each
    // a problem naming the file, in the order they were met.
    void NoteRefusedConfiguration(std::string problem)
    {
        mRefusedConfigurations.push_back(std::move(problem));
    }
    const std::vector<std::string>& GetRefusedConfigurations() const
    {
        return mRefusedConfigurations;
    }

private:
    HostSettings mSettings;
    StringEnvironment mStrings;
    std::optional<std::string> mPreviousHome;
    HostEnvironment* mPrevious = nullptr;
    FileSystemCalls* mFileSystemCalls = nullptr;
    WriteOutcomes mWriteOutcomes;
    std::vector<std::string> mRefusedConfigurations;
};

// The calls whole files are written and read through: the active environment's, or the POSIX
// calls without one.
FileSystemCalls& ActiveFileSystemCalls();

}  // namespace host
