#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a name or value read from outside (an element name, an attribute value, an item id, a
// cell) is written into a message: whole while it is short, otherwise cut to its first
// kMessageQuoteLimit characters and followed by its length, so that a hostile name of many
// megabytes gives a message line of a few hundred bytes. Cuts fall between UTF-8 characters.

// The most characters of a name or value a message quotes.
constexpr std::size_t kMessageQuoteLimit = 200;

// `"text"`, or `"first characters…" (N characters)` for a longer text.
std::string QuoteForMessage(std::string_view text);

// The text as it is, or `"first characters…" (N characters)` for a longer text: for messages
// that write a short name bare.
std::string NameForMessage(std::string_view text);
