#pragma once

#include <ostream>
#include <string>

namespace vlhost {

// The runner's "data FILE [--fields]" verb: loads a data file the way the session's load does
// (an edition XML file from where it lies; a CSV file converted first with the settings files of
// its folder) through a data manager with the XML data-file loader, the trace log written to the
// process's standard error stream, and prints a summary to `out`: the edition's texts, each
// record set with its record count, the forms with their entries in sequence order, the sale
// header, then one line per record (key, name, form, last date) and, with `withFields`, each
// record's description and field tree with paths and values (a path as a script takes it: in
// double quotes when it holds a blank; a field whose name makes no tag marked with what to
// rename it to). Answers 0; a file that cannot be loaded answers 1 after a line on `err` that
// says why (with the line of the parse error or of the first refused element; the loader's own
// messages are in the trace log), and so does one that runs out of memory ("out of memory").
int RunDataCommand(const std::string& path, bool withFields, std::ostream& out, std::ostream& err);

}  // namespace vlhost
