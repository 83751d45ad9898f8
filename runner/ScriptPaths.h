#pragma once

#include <map>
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
    // What is at a path, as far as telling a new version of a file from the one before goes.
    struct FileVersion {
        bool mExists = false;
        unsigned long long mDevice = 0;
        unsigned long long mInode = 0;
        long long mSize = 0;
        long long mChangedNanoseconds = 0;

        static FileVersion Of(const std::string& path);
        bool operator==(const FileVersion& other) const;
    };
    // A file written through another way (the files of an output package), with what was at its
    // path before.
    void NoteWritten(const std::string& path, const FileVersion& before);

    // A file the host's writer says it replaced (host::WriteOutcomes): counted as written when
    // it was noted as one the script writes, whatever is at its path now.
    void NoteReplaced(const std::string& path);

    // How many of the files noted as written were replaced by the host's writer, or are regular
    // files now and not the version that was there before the script wrote them: a write that
    // failed and kept the previous file is not counted.
    std::size_t CountFilesWritten() const;
    const std::string& GetScriptFolder() const { return mScriptFolder; }

private:
    std::string mScriptFolder;
    std::string mOutputFolder;
    // Each file noted, with the version at its path when it was first noted.
    std::map<std::string, FileVersion> mWritten;
    // The noted files the host's writer replaced.
    std::set<std::string> mReplaced;
};

}  // namespace vlhost
