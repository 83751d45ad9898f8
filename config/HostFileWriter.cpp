#include "config/HostFileWriter.h"

#include "host/core/files/WholeFile.h"

bool HostFileWriter::replaceFile(const std::string& path, const std::string& bytes,
                                 std::string& error)
{
    return host::WriteWholeFile(path, bytes, error) == kSuccess;
}

std::string FileAndReasonOf(const std::string& writeError)
{
    static const std::string kPrefix = "cannot write ";
    return writeError.rfind(kPrefix, 0) == 0 ? writeError.substr(kPrefix.size()) : writeError;
}
