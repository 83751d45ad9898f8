/*
 * Prints an AString as its UTF-8 text between double quotes.
 */
#include "host/core/files/afl/AString.h"

#include <ostream>

namespace adobe::afl {

std::ostream& operator<<(std::ostream& out, const AString& text)
{
    return out << '"' << text.GetUTF8() << '"';
}

}  // namespace adobe::afl
