#pragma once

#include "host/services/system/IProcessRunner.h"

#include <cstdlib>
#include <string>

// The package's files read by other programs than the project's own: the XML report and the
// CSV table by Python's standard readers (read_outputs.py says what it prints), an archive's
// entry by unzip, a PDF's text by pdftotext. Each answers what the reader printed, or
// "cannot read: ..." with its message when it failed. Programs run with an argument vector.

inline std::string ReadOutputWithPython(const std::string& kind, const std::string& path)
{
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    const std::string script =
        std::string(sourceDir != nullptr ? sourceDir : ".") + "/tests/reports/read_outputs.py";
    const host::ProcessResult read = host::SpawnProcess({"/usr/bin/python3", script, kind, path});
    return read.mExitCode == 0 ? read.mOutput : "cannot read: " + read.mError;
}

// "page I: IDREF BOX L T W H", "record ID: L T W H", "property ID NAME \"VALUE\"" lines.
inline std::string ReadReportWithPython(const std::string& path)
{
    return ReadOutputWithPython("report", path);
}

// One JSON list a row.
inline std::string ReadCSVWithPython(const std::string& path)
{
    return ReadOutputWithPython("csv", path);
}

inline std::string ReadZipEntry(const std::string& archive, const std::string& entry)
{
    const host::ProcessResult read = host::SpawnProcess({"unzip", "-p", archive, entry});
    return read.mExitCode == 0 ? read.mOutput : "cannot read: " + read.mError;
}

inline std::string ReadPDFText(const std::string& path)
{
    const host::ProcessResult read = host::SpawnProcess({"pdftotext", path, "-"});
    return read.mExitCode == 0 ? read.mOutput : "cannot read: " + read.mError;
}
