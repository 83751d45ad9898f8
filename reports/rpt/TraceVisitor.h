#pragma once

#include "dataengine/tf/Visitor.h"

namespace rpt {

class ExportEngineContena;
class ReportOutput;

// A walk over the data that hands the report's elements to an output as it goes (borrowed; it
// outlives the walk), with the container that may cancel it (borrowed; null: never cancelled).
class TraceVisitor : public TF::Visitor {
public:
    TraceVisitor(ReportOutput& output, ExportEngineContena* contena)
        : mOutput(output), mContena(contena)
    {}

protected:
    ReportOutput& output() const { return mOutput; }
    ExportEngineContena* getContena() const { return mContena; }

private:
    ReportOutput& mOutput;
    ExportEngineContena* mContena;
};

}  // namespace rpt
