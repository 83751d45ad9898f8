/*
 * Times each script line in CPU microseconds of the whole process, with Start and Finish
 * bracketing one line.
 */
#include "runner/LineCpuTimes.h"

#include <time.h>

#include <cmath>
#include <ostream>

namespace vlhost {

double LineCpuTimes::ProcessMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds and nanoseconds are joined in microseconds: 2 s and 500 000 ns give 2 000 500.
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void LineCpuTimes::Start()
{
    if (mOut != nullptr) {
        mStartedAt = ProcessMicroseconds();
    }
}

void LineCpuTimes::Finish(std::size_t number, const std::string& verb)
{
    if (mOut == nullptr) {
        return;
    }
    // Rounded to the nearest whole microsecond when written.
    const double spent = ProcessMicroseconds() - mStartedAt;
    *mOut << number << '\t' << verb << '\t' << static_cast<long long>(std::llround(spent))
          << std::endl;
}

}  // namespace vlhost
