#pragma once

class WideString;

namespace host {

// Whether `name` is an XML name (the Name production of XML 1.0, fifth edition): a name-start
// character (a letter of any script, "_" or ":"), then name characters (those, digits, "-",
// ".", U+00B7 and combining marks). "vl-field-price", "Story" and "Preis-für-Stück" are names;
// "", a name with a blank, "/" or "(", and one starting with a digit or "-" are not. Tags and
// attribute names of elements must be XML names.
bool IsXMLName(const WideString& name);

}  // namespace host
