#pragma once

#include <string>

// Reads a finished ".xlsx" archive back before it is installed: the archive's directory, every
// part inflated whole with its size and CRC checked, and every XML part (".xml", ".rels")
// ending with the end of its root element. libxlsxwriter does not check the writes of the
// temporary files it builds parts in, so a full disk or a file-size limit leaves a consistent
// archive whose parts are empty or cut short; such a part does not end its root element. Empty
// when the archive is whole, otherwise why not ("the part \"xl/worksheets/sheet2.xml\" is cut
// short", ...).
std::string CheckXlsxArchive(const std::string& path);
