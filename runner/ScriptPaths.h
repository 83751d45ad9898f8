#pragma once

#include "host/core/files/FileStamp.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace vlhost {

// The one rule for a script's paths. An absolute path is taken as it is. A relative path names
// a file beside the script, for reading and writing alike, unless an output folder is given:
// then what the script writes goes there (its folders made when missing), and a file the
// script reads is looked for there first (a file the run wrote) and then beside the script.
class ScriptPaths {
public:
    ScriptPaths() = default;
    // Both folders absolute, or made absolute from the working folder; `outputFolder` empty
    // for none.
    ScriptPaths(const std::string& scriptFolder, const std::string& outputFolder);

    // A file the script reads.
    std::string ForReading(const std::string& word) const;
    // A file the script writes: its folder made when missing; counted among the files written
    // once it has changed (see CountFilesWritten).
    std::string ForWriting(const std::string& word);
    // A chooser's answer, which may name a file to read or one to write: a file or folder that
    // exists (in the output folder first) is read, anything else is written.
    std::string ForChooser(const std::string& word);
    // A file written through another way (the files of an output package), with the stamp of
    // the file at its path before (host::FileStamp::Of; none when there was none).
    void NoteWritten(const std::string& path, const std::optional<host::FileStamp>& before);

    // A file the host's writer says it replaced (host::WriteOutcomes): counted as written when
    // it was noted as one the script writes, whatever is at its path now.
    void NoteReplaced(const std::string& path);

    // How many of the files noted as written were replaced by the host's writer, or are regular
    // files now that the stamp taken before the script wrote them no longer describes: a write
    // that failed and kept the previous file is not counted; a rewrite within the file system's
    // clock step is (the stamp tells it by the bytes, or tells nothing).
    std::size_t CountFilesWritten() const;
    const std::string& GetScriptFolder() const { return mScriptFolder; }

private:
    std::string mScriptFolder;
    std::string mOutputFolder;
    // Each file noted, with the stamp of the file at its path when it was first noted.
    std::map<std::string, std::optional<host::FileStamp>> mWritten;
    // The noted files the host's writer replaced.
    std::set<std::string> mReplaced;
};

}  // namespace vlhost
