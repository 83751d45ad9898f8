#pragma once

#include <cstddef>
#include <string>

// The longest format, name and result FormatOpenActionName takes, in bytes.
constexpr std::size_t kMaxOpenActionNameBytes = 1023;

// The menu text "open with <application>" from a translated format text: the first "%s" of the
// format becomes the name and "%%" becomes "%"; every other '%' sequence (a second "%s"
// included) is kept as written, so a translation can never make the text read memory it does
// not own. Format, name and result are each cut to kMaxOpenActionNameBytes at a character
// boundary. All texts are UTF-8.
std::string FormatOpenActionName(const std::string& format, const std::string& name);
