#pragma once

#include "host/core/strings/PMString.h"

class IDataFieldListViewDataModel;
namespace TF {
class FieldBase;
}

// The display text of a row of the data field list (not translatable): the name of the
// object's format-definition entry, or its node text in square brackets without one; "(n)"
// after it when the object has an index and its parent holds two or more children of its node
// text; for a field " : " and its label, or its value when the label is empty, without the
// host's special whitespace characters. So a field reads "Width : 180 mm", an unlisted one
// "[NOTE] : x", the second of two sets "Colour option(2)".
PMString DataFieldRowText(IDataFieldListViewDataModel& model, const TF::FieldBase& object);
