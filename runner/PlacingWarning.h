#pragma once

#include <string>

class IActiveContext;

namespace vlhost {

// Why placing the records selected in the record list would bind no field at all, told before
// the place action runs (the action deletes an empty text frame whose frame definition deletes
// blank items, so afterwards nothing shows why): a record's fields go only into data fields of
// the same codes that the selected items already hold (made with insert-fields, bind or the frame
// definitions); a selected range of text takes them as new data fields. The text names the
// record, its codes and the codes the selection holds, and what to do. Empty when some selected
// data field has one of the codes, when text is selected, when layout frames take the records,
// or when there is nothing to tell (no document, no record selected).
std::string WhyPlacingBindsNothing(IActiveContext* context);

}  // namespace vlhost
