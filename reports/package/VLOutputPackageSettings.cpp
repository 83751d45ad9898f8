/*
 * Prints the settings for logs: the option word in hex, then each switch as 1 or 0, in index
 * order.
 */
#include "reports/package/VLOutputPackageSettings.h"

#include <ios>

std::ostream& operator<<(std::ostream& out, const VLOutputPackageSettings& settings)
{
    // std::dec puts the stream back to decimal after the hex word.
    out << "options 0x" << std::hex << settings.reportOptions << std::dec << ", switches ";
    for (const std::uint8_t on : settings.switches) {
        out << (on != 0 ? '1' : '0');
    }
    return out;
}
