#pragma once

#include <string>

// The tag of a data field's element is "vl-field-" and the id of the field's format entry (its
// field's name), lower-cased; it must be an XML name, so a field named with a blank, "(" or "/"
// (a CSV header such as "Unit price" or "Price(EUR)") gets no element: reading such names early
// tells the user what to rename before placing fails.

// "vl-field-" + `fieldName` lower-cased: the tag its data fields' elements get.
std::string FieldTagOf(const std::string& fieldName);

// Whether FieldTagOf(`fieldName`) is an XML name.
bool MakesFieldTag(const std::string& fieldName);

// A name close to `fieldName` that makes a tag: each run of characters that may not stand in a
// tag becomes one "_", with none at the end ("Unit price" -> "Unit_price", "Price(EUR)" ->
// "Price_EUR"); "_" for a name of such characters only.
std::string SuggestTaggableName(const std::string& fieldName);
