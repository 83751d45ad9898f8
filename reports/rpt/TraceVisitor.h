#pragma once

#include "dataengine/tf/Visitor.h"
#include "reports/rpt/Engine.h"

#include <string>

namespace rpt {

// A walk over the data that writes report lines as it goes, through an engine's adapter
// (borrowed; it outlives the walk).
class TraceVisitor : public TF::Visitor {
public:
    explicit TraceVisitor(ExportAdapter& writer) : mWriter(writer) {}

protected:
    void writeLine(const std::string& text) { mWriter.writeLine(text); }
    // A piece of a line (a line too long to be made whole first); writeLine ends it.
    void writeText(const std::string& text) { mWriter.writeText(text); }
    ExportAdapter& getWriter() const { return mWriter; }

private:
    ExportAdapter& mWriter;
};

}  // namespace rpt
