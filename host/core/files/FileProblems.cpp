/*
 * Sends a file problem to the current object model, or to standard error when there is none; it
 * also quotes paths for messages.
 */
#include "host/core/files/FileProblems.h"

#include "host/core/objectmodel/ObjectModel.h"

#include <iostream>

namespace host {

std::string QuotedPath(const std::string& path)
{
    return "\"" + path + "\"";
}

void ReportFileProblem(const std::string& problem)
{
    if (ObjectModel* model = ObjectModel::Current()) {
        model->ReportProblem(problem);
    } else {
        // The "vlhost: " prefix tells a reader of standard error where the line came from.
        std::cerr << "vlhost: " << problem << "\n";
    }
}

}  // namespace host
