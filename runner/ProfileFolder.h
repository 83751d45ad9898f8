#pragma once

#include "host/core/files/HostSettings.h"

#include <string>

namespace vlhost {

// The runner's profile folder: what the runner keeps between runs and every scratch file of a
// run, in one folder ("$HOME/.vlhost" unless the command line names another):
//   bundle/Resources/        the plug-in bundle's resources (VERSOLIN_Config.xml)
//   resources/               the plug-in resources folder (VL_NotDiff_cfg.xml, ...)
//   preferences/             the user preferences folder (workspace.dat)
//   scratch/run-PID-XXXXXX/  one run's scratch folder, removed when the run ends: the host's
//                            HOME and temporary folder while it runs
// Nothing is written anywhere else in the user's home folder.
class ProfileFolder {
public:
    // `path` relative to the working folder, or absolute.
    explicit ProfileFolder(const std::string& path);

    // "$HOME/.vlhost"; empty when HOME is not set.
    static std::string DefaultPath();

    const std::string& GetPath() const { return mPath; }
    // Makes the profile's folders when missing; false with `problem` when one cannot be made.
    bool Make(std::string& problem) const;
    // The host's folders in the profile, with `homeFolder` as HOME while the host runs.
    host::HostSettings GetHostSettings(const std::string& homeFolder) const;
    // Where the scratch folders of runs are made.
    std::string GetScratchRoot() const;
    // Makes a new scratch folder for this process ("run-PID-XXXXXX"); empty with `problem`
    // when it cannot. Scratch folders that runs left behind when they were killed (their
    // process is gone) are removed first.
    std::string MakeScratchFolder(std::string& problem) const;

private:
    void RemoveAbandonedScratchFolders() const;

    std::string mPath;
};

}  // namespace vlhost
