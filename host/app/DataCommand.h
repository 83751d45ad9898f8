#pragma once

#include <ostream>
#include <string>

namespace vlhost {

// The runner's "data FILE [--fields]" verb: loads an edition data file through a data manager
// with the XML data-file loader, the trace log written to the standard error stream, and prints a
// summary to `out`: the edition's texts, each record set with its record count, the forms with
// their entries in sequence order, the sale header, then one line per record (key, name, form,
// last date) and, with `withFields`, each record's description and field tree with paths and
// values. Answers 0; a file that the loader rejects answers 1 after a line on `err` (the loader's
// own messages are in the trace log).
int RunDataCommand(const std::string& path, bool withFields, std::ostream& out,
                   std::ostream& err);

}  // namespace vlhost
