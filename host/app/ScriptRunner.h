#pragma once

#include "host/core/UID.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class IDocument;

namespace host {
class TestHost;
}

namespace vlhost {

// Runs a session script on a running host, one user action per line, as the tests drive the
// host (through the test face's layout builder and actions). A line is a verb and its words,
// separated by spaces; '#' starts a comment; blank lines are skipped. Page items get names in
// the script (the first word after the verb that makes them) and are named that way in
// `print`. The first line that fails stops the run with "SCRIPT:LINE: message" on `err`.
//
// Verbs (bounds are pasteboard coordinates left top right bottom; a spread number counts from 1):
//   new                                       a new document, in front
//   open PATH | save [PATH] | close           the front document (save PATH saves it as PATH)
//   spread [PAGES]                            a spread below the last one
//   layer NAME [locked]                       a content layer in front of the others
//   graphic-frame NAME L T R B [on LAYER] [spread N]
//   text-frame NAME L T R B [columns N] [on LAYER] [spread N]
//   rectangle NAME L T R B [on LAYER] [spread N]
//   group NAME ITEM ITEM...                   the items grouped, the group named NAME
//   move ITEM DX DY | move-to ITEM X Y        by a distance | its top-left onto a point
//   scale ITEM FX FY                          about its top-left
//   resize ITEM W H [POINT]                   keeping POINT (default top-left) in place
//   duplicate ITEM COPY [DX DY]               a copy in the same parent, named COPY
//   delete ITEM...
//   undo | redo                               on the front document
//   print                                     the front document's layout, to `out`
// Relative paths are in a scratch folder of the run; without "on" or "spread" items go onto
// "Layer 1" of the first spread. A layout command the host refuses (a locked layer, ...) fails
// the line.
class ScriptRunner {
public:
    ScriptRunner(host::TestHost& host, std::ostream& out, std::ostream& err);

    // Answers 0 when every line ran, 1 otherwise.
    int Run(const std::string& scriptPath);

private:
    struct Line {
        std::string mVerb;
        std::vector<std::string> mWords;
    };
    // Runs one line; false with `problem` set when it fails.
    bool RunLine(const Line& line, std::string& problem);
    bool RunDocumentVerb(const Line& line, std::string& problem);
    bool RunItemVerb(const Line& line, std::string& problem);
    bool RunEditVerb(const Line& line, std::string& problem);

    IDocument* FrontDocument(std::string& problem) const;
    std::string PathOf(const std::string& word) const;
    std::string NameOf(UID uid) const;

    host::TestHost& mHost;
    std::ostream& mOut;
    std::ostream& mErr;
    // Item names of the script; UIDs stay valid across save, close and open.
    std::map<std::string, UID> mItems;
};

} // namespace vlhost
