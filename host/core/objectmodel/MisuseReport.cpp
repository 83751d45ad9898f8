/*
 * Sends misuse messages to a process-wide sink, else to the current object model, else to standard
 * error, in that order.
 */
#include "host/core/objectmodel/MisuseReport.h"

#include "host/core/objectmodel/ObjectModel.h"

#include <iostream>
#include <utility>

namespace host {

// A function-local static, so the sink is constructed on first use, even from another static
// initialiser.
static std::function<void(const std::string&)>& misuseSink()
{
    static std::function<void(const std::string&)> sink;
    return sink;
}

void ReportMisuse(const std::string& misuse)
{
    if (misuseSink()) {
        misuseSink()(misuse);
    } else if (ObjectModel* model = ObjectModel::Current()) {
        model->ReportProblem(misuse);
    } else {
        std::cerr << "vlhost: " << misuse << "\n";
    }
}

void SetMisuseSink(std::function<void(const std::string&)> sink)
{
    misuseSink() = std::move(sink);
}

}  // namespace host
