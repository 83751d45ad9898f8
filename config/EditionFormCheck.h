#pragma once

#include <string>

namespace TF {
class DataManager;
}

// A loaded edition's records against its format definition: a record whose "format-ref" names
// no form, or that holds a field or field set its form does not name, still loads (the data is
// the data), but panels list no fields for it and placing finds no format entry for them, so
// each such record gets a warning in the trace log naming the file, the record and what is
// missing. At most a few records are named one by one; one more line counts the rest.
void WarnOfRecordsOutsideTheirForms(const TF::DataManager& manager, const std::string& path);
