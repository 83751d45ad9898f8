#pragma once

#include "config/CsvFileReader.h"
#include "dataengine/xf/ParseTree.h"

#include <map>
#include <memory>
#include <string>

namespace TF {
class DocumentRoot;
}

// The tree that loading the edition file WriteEditionXml writes for `rows` (not empty) would
// give, built straight from the rows through the edition tag factory, without a file: the same
// nodes and attributes, the same messages in the trace log, and on a refusal the same problem
// (with the line and column the element has in that file). The tree's data file path is
// `dataFilePath` and its status file counts as not read. Null, with `problem` filled in, when
// the loader would refuse the file.
std::unique_ptr<TF::DocumentRoot>
BuildEditionTree(const CsvRows& rows, const std::map<std::string, std::string>& imageFieldNames,
                 const std::string& dataFilePath, XF::ParseProblem& problem);
